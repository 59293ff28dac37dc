#pragma once

class Client;


namespace table {

struct TableState;

// Brings the table title, its label, the emoticon and phrase buttons and the goods button to the
// front, in this order, so that no card covers them.
void BringMarkersToFront(Client& c);

// Brings the own hand's images to the front in the hand order, each over the one before, and then
// the markers as BringMarkersToFront does.
void BringOwnHandAndMarkersToFront(const TableState& t, Client& c);

}  // namespace table
