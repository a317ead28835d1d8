// The kinds of damage a save file can suffer on a disk or in a copy.

#include "common/SaveDamage.h"

#include <algorithm>
#include <random>

namespace {

// An SQLite database file begins with a header of 100 bytes.
constexpr int kHeaderBytes = 100;
// With its terminating zero this is 16 bytes, and the zero belongs to the magic in the file
// format. Uses of sizeof below rely on that.
constexpr char kSqliteMagic[] = "SQLite format 3";

// The source of every random choice for one copy. The draws come from a single sequence, so
// adding, removing or reordering a call to Below changes the damage that existing seeds produce.
class Draw {
 public:
  explicit Draw(uint32_t seed) : engine_(seed) {}
  // 0 to n - 1 (0 when n is 0).
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : engine_() % n; }

 private:
  std::mt19937 engine_;
};

// Counts whole pages, rounding down: 10000 bytes with pages of 4096 give 2. The result is 0 when
// the header holds no page size or the save is shorter than one page.
std::size_t PageCount(const std::string& save) {
  const int size = SavePageSize(save);
  return size == 0 ? 0 : save.size() / static_cast<std::size_t>(size);
}

// Changes bytes in the range that starts at from, which must lie inside *bytes and not be empty.
// The offsets added to *what count from the start of the file, not of the range.
void FlipBytes(std::string* bytes, std::size_t from, std::size_t length, int flips, Draw& draw,
               std::string* what) {
  for (int i = 0; i < flips; ++i) {
    const std::size_t at = from + draw.Below(length);
    // The mask runs from 1 to 255; a zero mask would leave the byte as it was.
    const auto mask = static_cast<unsigned char>(1 + draw.Below(255));
    (*bytes)[at] = static_cast<char>(static_cast<unsigned char>((*bytes)[at]) ^ mask);
    *what += ' ';
    *what += std::to_string(at);
  }
}

DamagedSave Truncated(const std::string& save, Draw& draw) {
  DamagedSave copy{SaveDamageTruncated, save, ""};
  const std::size_t pages = PageCount(save);
  std::size_t length = 0;
  switch (draw.Below(3)) {
    case 0:
      length = draw.Below(kHeaderBytes);
      break;
    case 1:
      // Cuts on a page boundary and keeps at least one page but not all: 4 pages of 1024 bytes
      // become 1024, 2048 or 3072 bytes. With one page or none the copy is empty.
      length = pages > 1 ? (1 + draw.Below(pages - 1)) * static_cast<std::size_t>(SavePageSize(save)) : 0;
      break;
    default:
      length = draw.Below(save.size());
      break;
  }
  copy.bytes.resize(length);
  copy.what = "truncated to " + std::to_string(length) + " bytes";
  return copy;
}

DamagedSave HeaderBytes(const std::string& save, Draw& draw) {
  DamagedSave copy{SaveDamageHeaderBytes, save, "header bytes flipped at"};
  FlipBytes(&copy.bytes, 0, std::min<std::size_t>(kHeaderBytes, save.size()),
            1 + static_cast<int>(draw.Below(4)), draw, &copy.what);
  return copy;
}

DamagedSave PageBytes(const std::string& save, Draw& draw) {
  DamagedSave copy{SaveDamagePageBytes, save, ""};
  const std::size_t pages = PageCount(save);
  const std::size_t size = static_cast<std::size_t>(SavePageSize(save));
  // Page index 0 holds the file header, so it is picked only when there is no other page. With 3
  // pages the index is 1 or 2, reported as page 2 or 3 because SQLite numbers pages from 1.
  const std::size_t page = pages > 1 ? 1 + draw.Below(pages - 1) : 0;
  copy.what = "page " + std::to_string(page + 1) + " bytes flipped at";
  FlipBytes(&copy.bytes, page * size, std::min(size, save.size() - page * size),
            1 + static_cast<int>(draw.Below(8)), draw, &copy.what);
  return copy;
}

DamagedSave PagesSwapped(const std::string& save, Draw& draw) {
  DamagedSave copy{SaveDamagePagesSwapped, save, ""};
  const std::size_t pages = PageCount(save);
  const std::size_t size = static_cast<std::size_t>(SavePageSize(save));
  const std::size_t a = draw.Below(pages);
  std::size_t b = draw.Below(pages);
  // If both draws agree, the next page is taken, wrapping at the end: with 4 pages, a = b = 3
  // gives b = 0.
  if (b == a && pages > 1) b = (a + 1) % pages;
  std::swap_ranges(copy.bytes.begin() + static_cast<long>(a * size),
                   copy.bytes.begin() + static_cast<long>((a + 1) * size),
                   copy.bytes.begin() + static_cast<long>(b * size));
  copy.what = "pages " + std::to_string(a + 1) + " and " + std::to_string(b + 1) + " swapped";
  return copy;
}

DamagedSave PageZeroed(const std::string& save, Draw& draw) {
  DamagedSave copy{SaveDamagePageZeroed, save, ""};
  const std::size_t size = static_cast<std::size_t>(SavePageSize(save));
  // Index 0 can be drawn too, and then the magic and the page size are wiped with the rest of the
  // first page.
  const std::size_t page = draw.Below(PageCount(save));
  std::fill_n(copy.bytes.begin() + static_cast<long>(page * size), size, '\0');
  copy.what = "page " + std::to_string(page + 1) + " zeroed";
  return copy;
}

// Here the save lends only its size, which bounds the amount of noise; none of its bytes are
// copied.
DamagedSave NotADatabase(const std::string& save, Draw& draw) {
  DamagedSave copy{SaveDamageNotADatabase, "", ""};
  switch (draw.Below(4)) {
    case 0:
      copy.what = "an empty file";
      break;
    case 1:
      copy.bytes = "Questo file non contiene una partita.\n";
      copy.what = "a text file";
      break;
    case 2:
      // The right magic, then noise.
      copy.bytes.assign(kSqliteMagic, sizeof kSqliteMagic);
      [[fallthrough]];
    default: {
      // The length includes a magic already in place. For a save of 4000 bytes that is 16 to 1016
      // bytes with the magic, or 0 to 1000 without it.
      const std::size_t length = copy.bytes.size() + draw.Below(save.size() / 4 + 1);
      while (copy.bytes.size() < length) copy.bytes.push_back(static_cast<char>(draw.Below(256)));
      copy.what = std::to_string(length) + " bytes of noise" +
                  (copy.bytes.rfind(kSqliteMagic, 0) == 0 ? " behind the database magic" : "");
      break;
    }
  }
  return copy;
}

}  // namespace

int SavePageSize(const std::string& save) {
  // The size test comes first because bytes 16 and 17 are read below without another check.
  if (save.size() < kHeaderBytes ||
      save.compare(0, sizeof kSqliteMagic, kSqliteMagic, sizeof kSqliteMagic) != 0)
    return 0;
  // The page size is stored high byte first: 0x10 0x00 is 4096.
  const int size = (static_cast<unsigned char>(save[16]) << 8) | static_cast<unsigned char>(save[17]);
  // 65536 does not fit in two bytes, so the SQLite format writes it as 1.
  if (size == 1) return 65536;
  // Clearing the lowest set bit leaves zero only for a power of two: 4096 passes, 1000 gives 0.
  return size >= 512 && (size & (size - 1)) == 0 ? size : 0;
}

DamagedSave DamageSave(const std::string& save, const std::vector<std::string>& otherDatabases,
                       uint32_t seed) {
  Draw draw(seed);
  // The kind comes straight from the seed and uses up no draw. With 7 kinds, seed 9 gives 9 % 7 =
  // 2, flipped page bytes.
  const auto kind = static_cast<SaveDamageKind>(seed % SaveDamageKindCount);
  // The page damages need a save with pages; anything else is cut short.
  if (PageCount(save) == 0 && kind != SaveDamageOtherDatabase && kind != SaveDamageNotADatabase)
    return Truncated(save, draw);
  switch (kind) {
    case SaveDamageTruncated:
      return Truncated(save, draw);
    case SaveDamageHeaderBytes:
      return HeaderBytes(save, draw);
    case SaveDamagePageBytes:
      return PageBytes(save, draw);
    case SaveDamagePagesSwapped:
      return PagesSwapped(save, draw);
    case SaveDamagePageZeroed:
      return PageZeroed(save, draw);
    case SaveDamageOtherDatabase: {
      // The returned kind is then SaveDamageNotADatabase, so callers should read it from the
      // result and not work it out from the seed.
      if (otherDatabases.empty()) return NotADatabase(save, draw);
      const std::size_t which = draw.Below(otherDatabases.size());
      return {SaveDamageOtherDatabase, otherDatabases[which],
              "another database (" + std::to_string(which + 1) + " of " +
                  std::to_string(otherDatabases.size()) + ")"};
    }
    default:
      return NotADatabase(save, draw);
  }
}
