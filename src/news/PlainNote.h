#pragma once
// Short notes to a manager that need no template (a player's injury, his
// recovery, a thought): one News row of TipoNews 2, unread, needing no
// answer, with the subject and text already written out.

#include <string>

// The screen the desk's detail button opens for a note (News.Gruppo).
constexpr int kNoteGroupInfirmary = 200;  // injuries and recoveries: the infirmary
constexpr int kNoteGroupCallUp = 300;     // thoughts: the convocation

struct PlainNote {
  double date = 0;       // DataNews
  int managerSlot = 0;   // Utente
  int group = 0;         // Gruppo
  std::string subject;   // Oggetto, cut to the inbox's 199 characters
  std::string body;      // Testo, cut to the inbox's 1999 characters
  int associatedId = 0;  // IdAssociato
  int playerId = 0;      // IdGiocatore1 (IdGiocatore2..6 stay 0)
};

void PostPlainNote(const PlainNote& note);
