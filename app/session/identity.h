#pragma once

#include "platform/app/application.h"

namespace rosary {

// Who the program is to the library: title, version 6.0, revision 25, and its version texts.
vexl::Application::Identity programIdentity();

} // namespace rosary
