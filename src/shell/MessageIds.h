#pragma once

// Message-box ids: a caller writes g_MessageCallback (the OK action, NoAction
// for a notice), then one of these into g_MessageId. The texts live in
// Messages.cpp (MessageText).
enum MessageId {
  MsgNameMissing = 1,
  MsgRoleCovered = 2,
  MsgSelectPlayer = 3,
  MsgTeamTaken = 5,
  MsgOwnTeamChosen = 6,
  MsgNoOpponent = 7,
  MsgExitToMenu = 10,
  MsgQuitGame = 11,
  MsgNoTeamScreen = 15,
  MsgNoTeamFinances = 16,
  MsgAbandonSetup = 50,
  MsgAllManagersNeedTeam = 200,
  MsgJerseyNumberTaken = 500,
  MsgDuplicateJerseyNumbers = 501,
  MsgChooseSponsor = 600,
  MsgOpponentBusy = 800,
  MsgOwnTeamBusy = 801,
  MsgChooseFriendlyDate = 802,
  MsgInjuredConvoked = 1001,
  MsgStartersNotConvoked = 1002,
  MsgAnswerMessagesFirst = 1003,
  MsgCancelNegotiation = 1010,
  MsgStatisticUseless = 3041,
  MsgTooFewConvoked = 4001,
  MsgTooManyConvoked = 4002,
  MsgStarterNotUnconvoked = 4003,
  MsgSelectExercise = 4010,
  MsgCancelMarketNegotiation = 5001,
  MsgResign = 6001,
  MsgInvalidFileName = 7001,
  MsgDeleteSave = 7002,
  MsgOverwriteSave = 7003,
  MsgSelectSave = 7004,
  MsgFileCopyFailed = 7005,   // a file copy failed; the game goes on as it was
  MsgInvalidSaveFile = 7006,  // the chosen file is not a usable save
  MsgDiskFull = 7007,         // a write found the disk full; what it did was undone
  MsgUserDirTaken = 7008,     // the user folder was moved or replaced; nothing written
  MsgLastSeasonOver = 7009,   // the last season's last day: the days advance no more
  MsgSaveNotLoadable = 7010,  // the game breaks a rule the load holds saves to; nothing written
};

// The text of a message id (Windows-1252), or null for an id without one.
const char* MessageText(int messageId);
