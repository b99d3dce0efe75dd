// The app-lock passcode is never kept as typed: the secure store holds a salted PBKDF2-SHA256
// digest in the form "pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>".
#pragma once

#include <QString>

namespace kemora::passcode_hash {

// A fresh salt each time, so two equal passcodes never store alike. Empty passcode: empty text.
QString hash(const QString& passcode);
// True when `passcode` gives `stored` (compared in constant time). False for anything unreadable.
bool verify(const QString& passcode, const QString& stored);
// True when `stored` has the digest form (anything else is a passcode from before hashing).
bool isHashed(const QString& stored);
// Test knob: fewer rounds keep the tests quick. 0 restores the default (210 000).
void setIterations(int iterations);

}  // namespace kemora::passcode_hash
