#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/command_frame.h"

// The goods, gold and prize commands (85, 86, 91, 92, 94, 95) and the client's goods orders and
// prize requests (93, 94, 95). Counts and records are read only while they lie whole in the frame; a
// prize-chip text that does not carry what its type needs reads as nothing. Texts stay GBK bytes.
namespace protocol {

// Command 85: the goods the player owns.
struct OwnedGoodsEntry {
  std::uint16_t id = 0;
  std::int32_t count = 0;
  bool operator==(const OwnedGoodsEntry&) const = default;
};
inline constexpr std::size_t kMaxOwnedGoodsEntries = 42;  // as many as a frame holds
struct OwnGoodsList {
  std::vector<OwnedGoodsEntry> entries{};
};
OwnGoodsList ReadOwnGoodsList(const CommandFrame& frame);
CommandFrame MakeOwnGoodsListFrame(const OwnGoodsList& list);

// Command 86: the new count of one kind of goods.
OwnedGoodsEntry ReadGoodsChange(const CommandFrame& frame);
CommandFrame MakeGoodsChangeFrame(const OwnedGoodsEntry& change);

// Commands 91 (own) and 92 (another player's): a change of gold.
struct GoldChange {
  double amount = 0;  // negative for a loss
  std::string noticeGbk{};  // 91: the notice, "%d" standing for the amount
  std::string userIdGbk{};  // 92: whose gold changed
};
GoldChange ReadGoldChange(const CommandFrame& frame);
CommandFrame MakeGoldChangeFrame(CommandCode code, const GoldChange& change);

// Command 94 from the server: prize-draw wins for the ranking.
inline constexpr std::uint8_t kPrizeRankRecords = 4;  // PrizeRankingMessage kind
inline constexpr std::uint8_t kNeverInSlots = 255;    // PrizeRankRecord::kind
struct PrizeRankItem {
  std::uint16_t id = 0;
  std::int32_t count = 0;
  bool operator==(const PrizeRankItem&) const = default;
};
struct PrizeRankRecord {
  std::int32_t key = 0;
  std::string awardGbk{};
  std::int32_t time = 0;        // seconds since 1970-01-01 00:00 UTC
  std::string nicknameGbk{};    // cut after 22 bytes with "..."
  std::int16_t cigarettes = 0;
  std::int32_t gold = 0;
  std::vector<PrizeRankItem> items{};
  std::uint8_t kind = 0;
  bool operator==(const PrizeRankRecord&) const = default;
};
struct PrizeRankingMessage {
  bool more = false;  // the server holds more records
  std::vector<PrizeRankRecord> records{};
};
// Nothing for another kind. The records end at the first one that leaves the frame or carries a
// number beyond its field.
std::optional<PrizeRankingMessage> ReadPrizeRanking(const CommandFrame& frame);
CommandFrame MakePrizeRankingFrame(const PrizeRankingMessage& message);

// Command 95 from the server, by its type.
enum class PrizeChipType : std::uint16_t {
  Pool = 1,
  Notice = 5,
  Marquee = 6,
  DrawResult = 7,
  WealthMultiple = 8,
};
struct PrizeChip {
  std::uint16_t type = 0;  // a PrizeChipType, or another type whose text is a notice
  std::string textGbk{};   // the text; for a marquee the part that is shown
  double number = 0;       // Pool: the pool; DrawResult: the amount drawn
  std::uint32_t colour = 0;      // Marquee: red in the low byte, 0 for the default colour
  std::string jadeCountText{};   // DrawResult: the jade won, as sent
  double jadeCount = 0;          // DrawResult
};
std::optional<PrizeChip> ReadPrizeChip(const CommandFrame& frame);
// The text is written as given: a pool, draw result or marquee carries its numbers in it.
CommandFrame MakePrizeChipFrame(std::uint16_t type, std::string_view textGbk, std::uint32_t colour = 0);

// Command 93 from the client: an order for goods.
inline constexpr std::uint8_t kGoodsPurchase = 2;  // GoodsCommand::kind
inline constexpr std::uint8_t kGoodsStake = 3;     // GoodsCommand::kind
inline constexpr std::int32_t kCigarettes = 3;     // GoodsCommand::goodsId
inline constexpr std::int32_t kEntryCertificate = 4;

struct GoodsCommand {
  std::uint8_t kind = 0;
  std::int32_t goodsId = 0;
  std::int32_t count = 0;
  bool operator==(const GoodsCommand&) const = default;
};
CommandFrame MakeGoodsCommand(const GoodsCommand& command);
GoodsCommand ReadGoodsCommand(const CommandFrame& frame);

// The client's prize requests: the ranking from a key on (94) and the prize state (95). The session
// token is written when the frame is queued.
CommandFrame MakePrizeRankingRequest(std::uint32_t key);
std::uint32_t ReadRequestedPrizeRankKey(const CommandFrame& frame);
CommandFrame MakePrizeChipInfoRequest();

}  // namespace protocol
