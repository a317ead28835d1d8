/*
 * Defines the row layouts for inbox messages and for the templates of their text, each as a column
 * list that DB_RECORD turns into a class. The three News classes cover much the same columns but
 * are not interchangeable, since order, types and text sizes differ: Testo is field 5 in
 * NewsRow15, field 2 in NewsRow19 and field 9 in NewsRow19b. Letta is a DbInt in the first two and
 * a DbBool in the third. RECORDS_NEWS_CLASSES must name each class added here.
 */
#pragma once
// clang-format off
// Record classes over the inbox (News) and the news templates (Stringhe).

#include "db/BoundRecord.h"

// The list has nine message columns and then six player ids, 9 + 6 = 15. It carries no IdNews, so
// a row held in this class cannot tell which stored message it belongs to; NewsRow19 and
// NewsRow19b start with that id. Testo has size 2000 here and in NewsRow19b but 1000 in NewsRow19,
// so text moved between the classes has to fit the smaller one.
#define NewsRow15_COLUMNS(C)                    \
  C(DataNews,     DbDate,       "DataNews")     \
  C(Utente,       DbInt,        "Utente")       \
  C(TipoNews,     DbInt,        "TipoNews")     \
  C(Oggetto,      DbText<200>,  "Oggetto")      \
  C(Testo,        DbText<2000>, "Testo")        \
  C(Letta,        DbInt,        "Letta")        \
  C(IdForm,       DbInt,        "IdForm")       \
  C(IdAssociato,  DbInt,        "IdAssociato")  \
  C(Gruppo,       DbInt,        "Gruppo")       \
  C(IdGiocatore1, DbInt,        "IdGiocatore1") \
  C(IdGiocatore2, DbInt,        "IdGiocatore2") \
  C(IdGiocatore3, DbInt,        "IdGiocatore3") \
  C(IdGiocatore4, DbInt,        "IdGiocatore4") \
  C(IdGiocatore5, DbInt,        "IdGiocatore5") \
  C(IdGiocatore6, DbInt,        "IdGiocatore6")
// Code written against this class does not always compile against its neighbours, because member
// names are case-sensitive in C++: the member is IdForm here and in NewsRow19, but Idform in
// NewsRow19b. Sottogruppo, Sezione and Sbloccata exist only in the two 19-column classes, which
// reach their count as 15 + IdNews + those three = 19.
DB_RECORD(NewsRow15)

#define NewsRow19_COLUMNS(C)                    \
  C(IdNews,       DbInt,        "IdNews")       \
  C(Testo,        DbText<1000>, "Testo")        \
  C(TipoNews,     DbInt,        "TipoNews")     \
  C(DataNews,     DbDate,       "DataNews")     \
  C(Letta,        DbInt,        "Letta")        \
  C(IdForm,       DbInt,        "IdForm")       \
  C(Utente,       DbInt,        "Utente")       \
  C(Oggetto,      DbText<200>,  "Oggetto")      \
  C(IdAssociato,  DbInt,        "IdAssociato")  \
  C(Gruppo,       DbInt,        "Gruppo")       \
  C(Sottogruppo,  DbInt,        "Sottogruppo")  \
  C(Sezione,      DbInt,        "Sezione")      \
  C(Sbloccata,    DbInt,        "Sbloccata")    \
  C(IdGiocatore1, DbInt,        "IdGiocatore1") \
  C(IdGiocatore2, DbInt,        "IdGiocatore2") \
  C(IdGiocatore3, DbInt,        "IdGiocatore3") \
  C(IdGiocatore4, DbInt,        "IdGiocatore4") \
  C(IdGiocatore5, DbInt,        "IdGiocatore5") \
  C(IdGiocatore6, DbInt,        "IdGiocatore6")
DB_RECORD(NewsRow19)

#define NewsRow19b_COLUMNS(C)                   \
  C(IdNews,       DbInt,        "IdNews")       \
  C(DataNews,     DbDate,       "DataNews")     \
  C(Utente,       DbInt,        "Utente")       \
  C(TipoNews,     DbInt,        "TipoNews")     \
  C(Gruppo,       DbInt,        "Gruppo")       \
  C(Sottogruppo,  DbInt,        "Sottogruppo")  \
  C(Sezione,      DbInt,        "Sezione")      \
  C(Oggetto,      DbText<200>,  "Oggetto")      \
  C(Testo,        DbText<2000>, "Testo")        \
  C(Letta,        DbBool,       "Letta")        \
  C(Sbloccata,    DbBool,       "Sbloccata")    \
  C(Idform,       DbInt,        "Idform")       \
  C(IdAssociato,  DbInt,        "IdAssociato")  \
  C(IdGiocatore1, DbInt,        "IdGiocatore1") \
  C(IdGiocatore2, DbInt,        "IdGiocatore2") \
  C(IdGiocatore3, DbInt,        "IdGiocatore3") \
  C(IdGiocatore4, DbInt,        "IdGiocatore4") \
  C(IdGiocatore5, DbInt,        "IdGiocatore5") \
  C(IdGiocatore6, DbInt,        "IdGiocatore6")
DB_RECORD(NewsRow19b)

// Opened with SELECT *: five filter columns and the template text.
#define StringheRow6_COLUMNS(C)               \
  C(Elemento,    DbInt,        "Elemento")    \
  C(Lingua,      DbInt,        "Lingua")      \
  C(Gruppo,      DbInt,        "Gruppo")      \
  C(Sottogruppo, DbInt,        "Sottogruppo") \
  C(Sezione,     DbInt,        "Sezione")     \
  C(Testo,       DbText<2000>, "Testo")
DB_RECORD(StringheRow6)

// The classes of this header, for lists that must name every class.
#define RECORDS_NEWS_CLASSES(X)                           \
  X(NewsRow15) X(NewsRow19) X(NewsRow19b) X(StringheRow6)
// clang-format on
