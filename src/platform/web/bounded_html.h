#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// What a page may hand the text engine: its elements, how deep they nest, how many tables lie inside
// each other and how many cells they have (the engine lays out a table inside another several times
// over, so its work grows steeply with both), its characters of text, a run of white space
// counting as the one space it is shown as, the characters of its attributes' names and values, and
// among them those of its style and face attributes, which name fonts: the engine makes each font a
// page names the first time it lays one out.
inline constexpr int kMostPageElements = 500;
inline constexpr int kMostPageNesting = 32;
inline constexpr int kMostTableNesting = 3;
inline constexpr int kMostTableCells = 100;
inline constexpr int kMostPageText = 4096;
inline constexpr int kMostPageAttributes = 4096;
inline constexpr int kMostPageStyles = 256;

// The HTML written out again within those bounds: a tag beyond them goes with every tag inside its
// element, as does a tag set where only the parts of a table belong (the text engine would nest more
// tables there than the page shows), the text beyond its bound goes, and so does each attribute that
// would pass theirs. Style sheets go whole: the engine matches every rule against every element and
// each of its ancestors, so a handful of rules outweighs all the rest of a page. Every element is
// closed explicitly and every tag written plainly, so the text engine builds the very tree that was
// bounded here.
QString BoundedHtml(QStringView html);

}  // namespace platform
