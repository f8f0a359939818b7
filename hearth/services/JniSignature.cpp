/*
 * Reads a JNI signature from left to right with one shared index, which readType moves past each
 * type it accepts. For "([ILjava/lang/String;)Z" the array and the string each add 'L', giving
 * params "LL" and returns 'Z'.
 */
#include "hearth/services/JniSignature.h"

#include <string_view>

namespace hearth {
namespace {

// One field type at sig[i]: its letter, 'L' for objects and arrays, 0 if malformed.
char readType(const std::string& sig, std::size_t& i) {
    bool array = false;
    while (i < sig.size() && sig[i] == '[') {
        array = true;
        ++i;
    }
    if (i >= sig.size())
        return 0;
    const char c = sig[i++];
    if (c == 'L') {
        const std::size_t end = sig.find(';', i);
        if (end == std::string::npos)
            return 0;
        i = end + 1;
        return 'L';
    }
    if (std::string_view("ZBCSIJFDV").find(c) == std::string_view::npos)
        return 0;
    // An array of any depth becomes one 'L', so "[[I" gives 'L'; an array of void is malformed.
    if (array)
        return c == 'V' ? char{0} : 'L';
    return c;
}

}  // namespace

bool parseJniSignature(const std::string& sig, std::string& params, char& returns) {
    if (sig.empty() || sig[0] != '(')
        return false;
    std::size_t i = 1;
    while (i < sig.size() && sig[i] != ')') {
        const char kind = readType(sig, i);
        // readType accepts 'V' because it also reads the return type, so void parameters are
        // refused here.
        if (kind == 0 || kind == 'V')
            return false;
        params += kind;
    }
    if (i >= sig.size())
        return false;
    ++i;  // past ')'
    returns = readType(sig, i);
    // Text left after the return type, as in "()VI", makes the signature malformed.
    return returns != 0 && i == sig.size();
}

}  // namespace hearth
