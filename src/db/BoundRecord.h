#pragma once
// The record-binding family: one class per query shape, whose plain fields
// hold the current row of an open query. Reading goes through the fields;
// writing goes by column name (SetField, then Update), AddNew, Delete, or a
// DELETE/UPDATE statement run with DbExecute.
//
// A record class is declared with a column list and one macro:
//
//   #define SquadreRow2_COLUMNS(C) C(Nome, DbText<32>, "Nome") C(IdCampionato, DbInt, "IdCampionato")
//   DB_RECORD(SquadreRow2)
//
// Each C(member, type, column) binds the next column of the SELECT list to a
// field named `member` of the given type; `column` is the column as the
// SELECT list spells it. A query text that begins with FROM gets the SELECT
// list of these columns in front of it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Field types of a record class.
using DbInt = int32_t;    // integer column (ids and money included)
using DbDouble = double;  // real column
using DbDate = double;    // date column: a day serial (see GameDates.h)
using DbBool = bool;      // Yes/No column: true for any non-zero value
template <std::size_t N>
using DbText = char[N];  // text column: at most N-1 bytes and a zero

// Field kinds, by the numbers the binding table has always used.
enum class DbFieldKind : uint8_t { None = 0, Integer = 3, Double = 5, Boolean = 11, Text = 200 };

template <class T>
struct DbFieldTraits;
template <>
struct DbFieldTraits<DbInt> {
  static constexpr DbFieldKind kKind = DbFieldKind::Integer;
  static constexpr int kSize = 0;
};
template <>
struct DbFieldTraits<double> {
  static constexpr DbFieldKind kKind = DbFieldKind::Double;
  static constexpr int kSize = 0;
};
template <>
struct DbFieldTraits<bool> {
  static constexpr DbFieldKind kKind = DbFieldKind::Boolean;
  static constexpr int kSize = 0;
};
template <std::size_t N>
struct DbFieldTraits<char[N]> {
  static_assert(N >= 2, "a text field holds at least one character and the zero");
  static constexpr DbFieldKind kKind = DbFieldKind::Text;
  static constexpr int kSize = static_cast<int>(N);
};

// One row of a class's binding table; the table ends with a row whose
// ordinal is 0.
struct BindingEntry {
  int ordinal = 0;  // 1-based column of the SELECT list
  DbFieldKind kind = DbFieldKind::None;
  int size = 0;                  // text width with the zero; 0 otherwise
  std::size_t offset = 0;        // where the field lies in the field block
  const char* column = nullptr;  // the column as the SELECT list spells it
};

template <std::size_t N>
constexpr std::array<BindingEntry, N> DbNumberBindings(std::array<BindingEntry, N> table) {
  for (std::size_t i = 0; i + 1 < N; ++i) table[i].ordinal = static_cast<int>(i + 1);
  return table;
}

// A value passed for a `?` marker or written into a column by name.
using DbValue = std::variant<std::monostate, int64_t, double, std::string>;

inline DbValue DbMakeValue(bool v) { return DbValue(int64_t(v ? -1 : 0)); }
inline DbValue DbMakeValue(int v) { return DbValue(int64_t(v)); }
inline DbValue DbMakeValue(long v) { return DbValue(int64_t(v)); }
inline DbValue DbMakeValue(long long v) { return DbValue(int64_t(v)); }
inline DbValue DbMakeValue(unsigned v) { return DbValue(int64_t(v)); }
inline DbValue DbMakeValue(unsigned long v) { return DbValue(int64_t(v)); }
inline DbValue DbMakeValue(float v) { return DbValue(double(v)); }
inline DbValue DbMakeValue(short v) { return DbValue(int64_t(v)); }
inline DbValue DbMakeValue(double v) { return DbValue(v); }
inline DbValue DbMakeValue(const char* v) { return DbValue(std::string(v ? v : "")); }
inline DbValue DbMakeValue(const std::string& v) { return DbValue(v); }
inline DbValue DbMakeValue(std::string_view v) { return DbValue(std::string(v)); }

struct RecordCursor;  // the open result (DbRecordCursor.h)

class BoundRecord {
 public:
  BoundRecord(const BoundRecord&) = delete;
  BoundRecord& operator=(const BoundRecord&) = delete;
  virtual ~BoundRecord();

  // The class's binding table.
  virtual const BindingEntry* GetBindingEntries() const = 0;

  // Runs the query on g_DbConnection; the cursor stands on the first row and
  // the fields hold it, or the result is empty (Eof and Bof both true, the
  // fields unchanged). Values typed by the user go in as `?` parameters.
  void Open(std::string_view sql);
  template <class... P>
  void Open(std::string_view sql, const P&... params) {
    const DbValue values[] = {DbMakeValue(params)...};
    OpenWithParams(sql, values, sizeof...(P));
  }
  void OpenWithParams(std::string_view sql, const DbValue* params, std::size_t count);
  // Ends the result; the object can be opened again.
  void Close();
  bool IsOpen() const;

  void MoveFirst();
  void MoveNext();
  void MovePrevious();
  void MoveLast();
  // Makes the row n places after the start row current (n may be negative).
  void Move(int n);
  // Moves forward from the current row to the first row matching a
  // "Column=value" criterion; past the last row when none matches.
  void Find(std::string_view criterion);
  bool Eof() const;
  bool Bof() const;
  int RecordCount() const;

  // Sets a column of the current (or new) row by name; pending until Update.
  // The bound fields do not change.
  void SetField(std::string_view column, const DbValue& value);
  template <class T>
  void SetField(std::string_view column, const T& value) {
    SetField(column, DbMakeValue(value));
  }
  void AddNew();
  void Update();
  // Deletes the current row; the cursor stays where it is.
  void Delete();
  // Re-reads the current row (at Eof: the last row) into the fields.
  void RefreshRow();

 protected:
  explicit BoundRecord(void* fieldBlock);

 private:
  // A move, AddNew or RefreshRow first stores the changes pending on the row it leaves.
  void StorePendingChanges();

  void* fieldBlock_;
  std::unique_ptr<RecordCursor> cursor_;
};

#define DB_DECLARE_FIELD(member, type, column) type member;
#define DB_BINDING_ENTRY(member, type, column)                  \
  BindingEntry{0, DbFieldTraits<std::remove_cv_t<type>>::kKind, \
               DbFieldTraits<std::remove_cv_t<type>>::kSize, offsetof(Fields, member), column},

// Declares the record class `Class` from the column list `Class##_COLUMNS`.
#define DB_RECORD(Class)                                                                  \
  struct Class##Fields {                                                                  \
    Class##_COLUMNS(DB_DECLARE_FIELD)                                                     \
  };                                                                                      \
  class Class final : public BoundRecord, public Class##Fields {                          \
   public:                                                                                \
    Class() : BoundRecord(static_cast<Class##Fields*>(this)), Class##Fields{} {}          \
    const BindingEntry* GetBindingEntries() const override {                              \
      using Fields = Class##Fields;                                                       \
      static constexpr auto kTable =                                                      \
          DbNumberBindings(std::array{Class##_COLUMNS(DB_BINDING_ENTRY) BindingEntry{}}); \
      return kTable.data();                                                               \
    }                                                                                     \
  };
