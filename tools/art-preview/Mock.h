#pragma once

#include <string>
#include <vector>

#include "Picture.h"

namespace artpreview {

// A mock-up: pictures placed on a level-grey 720x1280 screen, to judge how the art reads
// together at its real size. Each line of the layout is
//   RESOURCE X Y [SCALE]
// with RESOURCE a path like "head/init" under the art folder (.svg, then .png), X and Y the
// picture's top-left corner in screen pixels, SCALE a multiple of its declared size. "#" starts
// a comment. Problems go to `errors`, one line each; the rest of the layout is still drawn.
Surface BuildMock(const std::string& artFolder, const std::string& layoutFile,
                  std::vector<std::string>& errors);

}  // namespace artpreview
