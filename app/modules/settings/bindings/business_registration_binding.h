#pragma once

namespace kemora {

// The registration's controller arrives with its forms; until then the page registers nothing.
struct BusinessRegistrationBinding {
    static void dependencies() {}
};

}  // namespace kemora
