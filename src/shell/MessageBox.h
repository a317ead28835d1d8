#pragma once

// The modal message box (layer 5). Callers set g_MessageCallback, then g_MessageId.

// Adds the box's widgets to the message-box layer.
void BuildMessageBox();
// Puts the title and the text of that message id into the box.
void SetMessageBoxText(int messageId);
