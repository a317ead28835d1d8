#pragma once

// The modal message box (layer 5). Callers set g_MessageCallback, then g_MessageId;
// the frame driver freezes the screen, builds the box and closes it when one of
// its buttons asks. One box at a time: a message requested while a box is shown
// (by its OK action) opens once that box has closed.

// Widget ids of the box in the message-box layer.
constexpr int kMessageBoxOkButton = 1;
constexpr int kMessageBoxCancelButton = 2;
constexpr int kMessageBoxTitleLabel = 1;
constexpr int kMessageBoxTextLabel = 2;

// Adds the box's widgets to the message-box layer: OK alone for a notice
// (g_MessageCallback is NoAction), OK and Annulla for a question.
void BuildMessageBox();
// Puts the title and the text of that message id into the box; an unknown id
// leaves the placeholders.
void SetMessageBoxText(int messageId);
// OK: runs g_MessageCallback, then closes the box.
void OnMessageBoxOk();
// Annulla: closes the box.
void OnMessageBoxCancel();
