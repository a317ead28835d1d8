#pragma once
// The desk (screen 100): the current manager's inbox, the selected
// message with the buttons its form calls for, the players it names, the
// manager with his club's or sponsor's logo, today's date and the button
// that ends his turn.

#include "db/RecordsNews.h"
#include "news/NewsItem.h"  // NewsForm: what the shown message needs (News.Idform)

// Widget ids of the desk in the screen layer (1-based by kind).
constexpr int kDeskManagerIcon = 1;  // images
constexpr int kDeskStaffImage = 2;
constexpr int kDeskLogoImage = 3;
constexpr int kDeskAnswerMark = 4;
constexpr int kDeskManagerLabel = 1;  // labels
constexpr int kDeskSubjectLabel = 2;
constexpr int kDeskBodyLabel = 3;
constexpr int kDeskDateLabel = 4;
constexpr int kDeskHintLabel = 5;  // in the reading pane while no message is shown
constexpr int kDeskInboxGrid = 1;
constexpr int kDeskEndTurnButton = 1;  // buttons
constexpr int kDeskMeetingButton = 2;
constexpr int kDeskDetailsButton = 3;
constexpr int kDeskOfferButton = 4;
constexpr int kDeskCancelButton = 5;
constexpr int kDeskOfficialiseButton = 6;
constexpr int kDeskRefuseButton = 7;
constexpr int kDeskAcceptButton = 8;
constexpr int kDeskPlayersCombo = 1;

// Hidden columns of the inbox rows.
constexpr int kInboxSubjectIdColumn = 5;
constexpr int kInboxNewsIdColumn = 6;
constexpr int kInboxReadColumn = 10;
constexpr int kInboxKindColumn = 11;
constexpr int kInboxDateGroupColumn = 19;

constexpr int kLinkedPlayerCount = 6;

extern NewsRow19 g_InboxRecord;  // open on the current manager's inbox while the desk is shown
extern int g_SelectedNewsId;
extern int g_SelectedSubject;  // IdAssociato of the shown message (kept when it has none)
extern int g_SelectedForm;
extern int g_SelectedGroup;
extern int g_SelectedSubgroup;
extern int g_SelectedSection;
extern int g_LinkedPlayers[kLinkedPlayerCount];
extern int g_InboxNegotiationId;  // the contract talks of a form-3 message (IdGiocatore6)
extern int g_MarkNewsAnswered;    // set by an answer before MarkMessageAnswered

void RegisterDeskScreen();
void BuildDeskScreen();
// The header and inbox of the manager in `slot`.
void ShowDeskHeader(int slot);
void FillInbox();
// The inbox grid's row callback: shows the message of the selected row.
void ShowSelectedMessage();
// While g_MarkNewsAnswered is set: the selected message counts as answered.
void MarkMessageAnswered();
// "Oggi è <date>" in the date label.
void ShowDeskDate();

// Callbacks of the desk's widgets.
void OnMeetingClicked();
void OnDetailsClicked();
void OnCancelTransferClicked();
void OnCancelTransferConfirmed();
void OnOfficialiseTransfer();
void OnAcceptJobOffer();
void OnRefuseJobOffer();
void OnAcceptBoardRenewal();
void OnRefuseBoardRenewal();
void OnLinkedPlayerClicked();

// Where the Dettagli button of a message leads (News.Gruppo, Sottogruppo,
// Sezione, IdAssociato): a screen id, kDetailsTeamCard, or 0 for nowhere.
constexpr int kDetailsTeamCard = -1;
int DetailsTarget(int group, int subgroup, int section, int subject);
// The inbox's kind icon frame of a News.Gruppo (0: no icon).
int NewsKindIconFrame(int group);
