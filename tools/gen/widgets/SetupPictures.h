#pragma once
#include <string>

// The pictures of the new-game wizard and the save and load screen: their
// buttons (caption, delete and calendar-day buttons), the text field
// boxes, the managers' badges, the division and save-type icons and the
// booked-day marker, under the data folder <out>.
bool WriteSetupPictures(const std::string& out);
