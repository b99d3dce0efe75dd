// The record a controller handed to a typed door, read back from the body the loopback server
// received with the record's own reader, so that a controller test asserts the record's named fields
// instead of the keys of the text. The reader gives a member it requires its default where the
// writer sent null: to check that the body is exactly the record the form built, compare the body
// parsed with that record's toJson().
#pragma once

#include "tests/support/test_server.h"

#include <QJsonObject>

namespace kemora::test {

template <class T>
T sentRecord(const RecordedRequest& request) {
    return T::fromJson(request.json().toObject());
}

}  // namespace kemora::test
