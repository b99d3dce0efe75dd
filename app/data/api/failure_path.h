// Whether the answer being handed over now ended in the REST client's failure path (a transfer that
// broke, an answer that could not be read): the client has told the user ("Failed, Please try
// again", the exception's text in test mode), so the operation adds no text of its own to it. Read
// as the call completes, before anything else is awaited.
#pragma once

namespace kemora {

bool failurePathTold();

}  // namespace kemora
