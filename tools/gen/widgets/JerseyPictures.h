#pragma once
#include <string>

// The pictures of the jersey-number screen: the number buttons' template
// "Graphics/Btn/SettaCanotta.rvk", the jerseys "Graphics/Loghi/Can4.rvk" to
// "Can23.rvk" (worn, and worn by the selected player) and the Auto button,
// under the data folder <out>.
bool WriteJerseyPictures(const std::string& out);
