// The writer of the plain notes.

#include "news/PlainNote.h"

#include "db/RecordsNews.h"

namespace {

constexpr int kNewsKindNote = 2;             // TipoNews of a plain note
constexpr std::size_t kSubjectLength = 199;  // Oggetto as the inbox reads it
constexpr std::size_t kBodyLength = 1999;    // Testo as the inbox reads it

std::string Cut(const std::string& text, std::size_t length) { return text.substr(0, length); }

}  // namespace

void PostPlainNote(const PlainNote& note) {
  NewsRow15 news;
  news.Open("FROM News WHERE IdNews<0");  // selects no row: only for adding one
  news.AddNew();
  news.SetField("DataNews", note.date);
  news.SetField("Utente", note.managerSlot);
  news.SetField("TipoNews", kNewsKindNote);
  news.SetField("Oggetto", Cut(note.subject, kSubjectLength));
  news.SetField("Testo", Cut(note.body, kBodyLength));
  news.SetField("Letta", false);
  news.SetField("IdForm", 0);
  news.SetField("Gruppo", note.group);
  news.SetField("IdAssociato", note.associatedId);
  news.SetField("IdGiocatore1", note.playerId);
  for (const char* column :
       {"IdGiocatore2", "IdGiocatore3", "IdGiocatore4", "IdGiocatore5", "IdGiocatore6"}) {
    news.SetField(column, 0);
  }
  news.Update();
}
