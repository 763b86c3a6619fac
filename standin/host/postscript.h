#pragma once

#include <span>

#include "standin/host/printed_page.h"

namespace standin {

// One document, each page as the reader holds it. The module's raw output stands in it where it was written.
std::string EncodePostScript(std::span<const PrintedPage> pages);

}  // namespace standin
