/*
 * Requests the negotiation pop-up by checking the script's numbers and storing them in the request
 * globals, which later frames act on.
 */
#include "drive/DriveMarketCommands.h"

#include "news/Desk.h"
#include "shell/FrameRequests.h"

bool DrivePopup(const DriveLine& line, std::string* error) {
  long long v[4] = {};
  if (!DriveParseInts(line.args, 4, v) && !DriveParseInts(line.args, 3, v)) {
    *error = "expects KIND VARIANT SUBJECT [NEGOTIATION]";
    return false;
  }
  if ((v[0] != 0 && v[0] != 1) || v[1] < 0 || v[1] > 3 || v[2] <= 0 || v[2] > 2147483647 || v[3] < 0 ||
      v[3] > 2147483647) {
    *error = "KIND is 0 or 1, VARIANT 0 to 3, SUBJECT a positive id";
    return false;
  }
  g_PopupIsPlayer = static_cast<int>(v[0]);
  g_PopupTeamVariant = static_cast<int>(v[1]);
  // Kind 0 leaves the stored negotiation id untouched.
  if (v[0] == 1) g_InboxNegotiationId = static_cast<int>(v[3]);
  // Written last, since a non-zero subject marks the pop-up as requested.
  g_PopupSubject = static_cast<int>(v[2]);
  return true;
}
