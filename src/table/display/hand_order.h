#pragma once

#include <span>

#include "table/seat_record.h"

namespace table {

// Puts the values of the entries into the hand order: rank descending, equal ranks by suit bit
// descending. Only the values move; each entry keeps its image index.
void SortHandOrder(std::span<CardEntry> entries);

}  // namespace table
