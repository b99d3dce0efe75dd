// Operations whose answer means "done" unless the server says otherwise: a delete answered
// {"success": false, "response": "…"} was refused, and must never be told as done.
#pragma once

#include "app/data/api/services/services_common.h"

namespace kemora::services {

// Without an answer: false, with `fail` as its rules say. An answer whose "success" is the
// boolean false: an error toast with the server's "response" (else `fail`'s text, else
// "Something is wrong") and false. Any other answer, with or without "success": true.
bool flagUnlessRefused(const ApiAnswer& answer, const FailText& fail = {});

}  // namespace kemora::services
