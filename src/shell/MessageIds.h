#pragma once

// Message-box ids: a caller writes g_MessageCallback (the OK action, NoAction
// for a notice), then one of these into g_MessageId.
enum MessageId {
    MsgQuitGame = 11,               // "Vuoi veramente uscire da Tarvola?"
    MsgAbandonSetup = 50,           // "Vuoi veramente abbandonare la partita?"
    MsgFileOperationFailed = 7005,  // a file copy failed; the game goes on as it was
};
