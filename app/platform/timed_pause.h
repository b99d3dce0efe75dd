// A coroutine's wait of a nominal length, scaled like every timer of the program (timing::scaled),
// so that tests waiting it out run fast.
#pragma once

#include <QCoro/QCoroTask>

namespace kemora::timing {

QCoro::Task<> pause(int nominalMs);

}  // namespace kemora::timing
