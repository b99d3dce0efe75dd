// Watching the window's event loop while work goes on (`PauseWatch`, tests/support/pause_watch.h)
// against a loopback server on a thread of its own that answers every request with one fixed body
// (`BodyServer`, tests/support/body_server.h). A pause is the time between two turns of the loop less
// the time the thread stood ready while the machine ran others (its run-queue wait), so a loaded
// machine does not pass for a stalled window.
#pragma once

#include "tests/support/body_server.h"
#include "tests/support/pause_watch.h"
