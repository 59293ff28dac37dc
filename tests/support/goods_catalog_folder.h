#pragma once

#include <string>

// A hall base folder holding the goods catalogue of the site, as every start of the client needs.
// The folder lasts as long as the test program.
std::string GoodsCatalogFolder(int siteNumber);
