#pragma once

#include <vector>

// The list of every picture resource the client carries: its number, data format, pixel size and
// what it shows. The generator draws from it and the tests check the embedded set against it.
namespace art {

enum class PictureFormat { Gif, Jpeg, Png };

// What a picture shows; each look has its own drawing.
enum class Look {
  CardFace,  // code = 16 * suit row + rank
  CardBack,
  SpecialCard,
  Button,      // caption on a themed plate
  IconButton,  // code = Glyph drawn on a themed plate
  Tab,         // a plate the control writes its own caption on
  ListRow,
  Stamp,            // a round red stamp with the caption
  PageBar,          // code: 0 plain, 1 left half lit, 2 right half lit
  ReadyMark,        // code = gold tier 0..2
  Bubble,           // code = BubbleTail
  Avatar,           // code = avatar index 0..19
  Badge,            // code = 4 * VIP level + frame
  VipCard,          // code = VIP level 1..6
  SmallStrip,       // code = 1..4 stars
  VideoBackground,  // code = size index 0..2
  Emoticon,         // code = emoticon number 1..18, animated
  ExchangeItem,     // code = catalogue index 0..19
  DigitSheet,       // ten digit frames in one column
  PrizeSheet,       // three frames of the prize box
  JadeSheet,        // 4 x 4 frames of the jade piece
  JadeFrame,        // the frame of the jade result
  Plate,            // a plain plate without caption
};

enum class Theme { Wood, Amber, Azure, Jade, Violet, Crimson, Slate };

// Button states: normal, pointer over it, pressed, greyed out (disabled look).
enum class State { Normal, Hover, Pressed, Grey };

enum class Glyph {
  Close,
  ArrowLeft,
  ArrowRight,
  Plus,
  Minus,
  DoubleLeft,
  DoubleRight,
  Smiley,
  Speech,
  Cigarette,
  Camera,
  Magnifier,
  Snapshot,
  Notes,
  PersonPlus,
  FrameMinimise,
  FrameRestore,
  FrameClose,
  Speaker,
  Microphone,
};

enum class BubbleTail { Left, UpLeft, Up, Right };

struct PictureEntry {
  int id = 0;
  PictureFormat format = PictureFormat::Gif;
  int width = 0;
  int height = 0;
  Look look = Look::Plate;
  int code = 0;
  Theme theme = Theme::Slate;
  State state = State::Normal;
  const char* caption = "";  // UTF-8
};

// Every resource, in ascending ID order.
const std::vector<PictureEntry>& PictureCatalog();

}  // namespace art
