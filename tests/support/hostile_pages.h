#pragma once

#include <QByteArray>
#include <vector>

// Pages a hostile web server sends to the advert frame.
struct HostilePage {
  const char* name;
  QByteArray body;
};

// The page that held the table for minutes: 20766 rules matching every element of 460 spans inside 31
// divs, 255,988 bytes in all.
QByteArray UniversalRulesPage();

// That page and others as large over the same elements: style sheets of other rule shapes, and
// styles and other attributes written on the elements themselves.
std::vector<HostilePage> StyledPages();

// A page of count pictures, each at an address of its own beside the page: "picture0" on.
QByteArray PicturesPage(int count);
