/*
 * Carries a news item from event to stored rows. Post runs the kind's callbacks in a fixed order,
 * then builds subject and body from random templates of the key and writes the rows. PostPrepared
 * enters after recipients and key, ComposeBody stops before the rows. The steps share the item's
 * public fields, and template queries are written into g_QueryText.
 */
#include "news/NewsItem.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "db/QueryText.h"
#include "db/RecordsNews.h"
#include "news/NewsGlobals.h"
#include "news/NewsTexts.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"

NewsItem::NewsItem()
    : DataNews(g_CurrentDate),
      TipoNews{},
      Testo{},
      Oggetto{},
      ConcernedManager(0),
      Idform{},
      Sbloccata(false),
      IdAssociato(0),
      Gruppo(0),
      Sottogruppo(0),
      Sezione(0),
      IdGiocatore{} {}

void NewsItem::ClearRecipients() {
  for (int slot = 1; slot <= kMaxManagers; ++slot) TipoNews[slot] = NewsNone;
}

bool NewsItem::HasRecipients() const {
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    if (TipoNews[slot] != NewsNone) return true;
  }
  return false;
}

// LoadData may use the ConcernedManager that ChooseRecipients found, and the templates need both
// key and data, so the order must stay.
void NewsItem::Post() {
  ChooseRecipients();
  if (!HasRecipients()) return;
  SetKey();
  LoadData();
  BuildSubject();
  BuildBody();
  WriteRows();
}

void NewsItem::PostPrepared() {
  LoadData();
  BuildSubject();
  BuildBody();
  WriteRows();
}

void NewsItem::ComposeBody() {
  SetKey();
  LoadData();
  BuildBody();
}

// The copy comes last because ChooseTemplate uses g_QueryText for its own query. The caller must
// take the text before the next query overwrites it.
void NewsItem::RenderBodyIntoQueryText() {
  ComposeBody();
  CopyText(g_QueryText, Testo);
}

bool NewsItem::ChooseTemplate(int elemento, std::string* text) {
  StringheRow6 variants;
  std::snprintf(g_QueryText, sizeof g_QueryText,
                "SELECT * FROM Stringhe WHERE Elemento=%d AND Lingua=%d AND Gruppo=%d AND Sottogruppo=%d "
                "AND Sezione=%d",
                elemento, g_Language, Gruppo, Sottogruppo, Sezione);
  variants.Open(g_QueryText);
  const int count = variants.RecordCount();
  // Also keeps the remainder below from dividing by zero.
  if (count == 0) return false;
  variants.Move(GameRand() % count);
  *text = variants.Testo;
  return true;
}

void NewsItem::BuildSubject() {
  std::string text;
  if (!ChooseTemplate(1, &text)) {
    std::snprintf(Oggetto, sizeof Oggetto, "Nessuna stringa trovata. GRUPPO: %d SOTTOGRUPPO: %d SEZIONE: %d",
                  Gruppo, Sottogruppo, Sezione);
    return;
  }
  // The raw template is cut before expansion and the result again after it, so a token beyond
  // character 199 is lost.
  text.resize(std::min<std::size_t>(text.size(), kNewsSubjectSize - 1));
  CopyText(Oggetto, ExpandTemplate(text, kNewsSubjectSize - 1));
}

void NewsItem::BuildBody() {
  std::string text;
  if (!ChooseTemplate(2, &text)) {
    std::snprintf(Testo, sizeof Testo, "Nessuna stringa trovata per la sezione %d.", Sezione);
    return;
  }
  CopyText(Testo, ExpandTemplate(text, kNewsBodySize - 1));
}

std::string NewsItem::ExpandTemplate(const std::string& text, std::size_t limit) {
  std::string out;
  std::string token;
  bool inToken = false;
  for (char c : text) {
    // Either bracket toggles the state, so "[SOLDI[" is also resolved as "[SOLDI]" and a stray "]"
    // opens a token.
    if (c != '[' && c != ']') {
      if (inToken) {
        token += c;
      } else {
        out += c;
      }
    } else if (!inToken) {
      token = '[';
      inToken = true;
    } else {
      token += ']';
      inToken = false;
      const std::string value = ResolvePlaceholder(token);
      // Called before the value is added, because it needs the text so far and the value that
      // follows.
      AddEuphonicD(&out, value);
      out += value;
    }
    if (out.size() >= limit) break;
  }
  // A replaced token can overshoot the limit in one step, so the excess is cut here.
  if (out.size() > limit) out.resize(limit);
  return out;
}

void NewsItem::WriteRows() {
  NewsRow19b rows;
  // Only new rows are written: the query needs no existing row.
  BaseQueryText(11);
  rows.Open(AppendQueryText("%s WHERE IdNews<0"));
  for (int slot = 1; slot <= g_NumManagers && slot <= kMaxManagers; ++slot) {
    // Slots above g_NumManagers get no row even if TipoNews is set for them.
    if (TipoNews[slot] <= 0) continue;
    rows.AddNew();
    rows.SetField("DataNews", DataNews);
    rows.SetField("Utente", slot);
    rows.SetField("TipoNews", TipoNews[slot]);
    rows.SetField("Gruppo", Gruppo);
    rows.SetField("Sottogruppo", Sottogruppo);
    rows.SetField("Sezione", Sezione);
    rows.SetField("Oggetto", Oggetto);
    rows.SetField("Testo", Testo);
    rows.SetField("Letta", false);
    rows.SetField("Sbloccata", Sbloccata);
    rows.SetField("Idform", Idform[slot]);
    rows.SetField("IdAssociato", IdAssociato);
    char column[24];
    // The columns IdGiocatore1 to IdGiocatore6 match elements 1 to 6; unset ones are written as 0.
    for (int k = 1; k <= 6; ++k) {
      std::snprintf(column, sizeof column, "IdGiocatore%d", k);
      rows.SetField(column, IdGiocatore[k]);
    }
    rows.Update();
  }
  rows.Close();
}
