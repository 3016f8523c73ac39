#pragma once
/// The module's side of the Java boundary: the virtual machine, the host activity object, texts in both
/// directions, and calls of the activity's methods by name and signature. Every call clears a pending Java
/// exception and releases the local references it made, so the host's frame never fills up, however many
/// calls one native method makes.
///
/// Everything here runs on the thread that the host calls the module on (its GL thread).

#include <jni.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quibbet::jni {

/// Kept from the library's load; null until then.
JavaVM* vm();
void setVm(JavaVM* vm);
/// The calling thread's environment; null (said once on standard error) when the thread is not attached.
JNIEnv* env();

/// The host activity, held as a global reference. A new one replaces the old; null lets it go.
void setActivity(JNIEnv* env, jobject activity);
jobject activity();

/// Text (UTF-8) to the virtual machine's modified UTF-8: a zero byte becomes two bytes, a character
/// beyond the 16-bit range a pair of surrogates of three bytes each. Bytes that are not UTF-8 become
/// U+FFFD.
std::string toModifiedUtf8(std::string_view utf8);
/// The reverse: surrogate pairs become one character. The text ends at the first U+0000, as a C string
/// would; a lone surrogate becomes U+FFFD.
std::string fromModifiedUtf8(std::string_view modified);

/// A new local string from a text (null when the machine is out of memory, the exception cleared).
jstring newString(JNIEnv* env, std::string_view utf8);
/// A Java string as a text; null gives "".
std::string text(JNIEnv* env, jstring s);

/// An argument of a host method: an int or a text.
using Arg = std::variant<int, std::string>;

/// Calls the activity's method `name` with the JNI signature `signature`. When there is no environment or
/// activity, the method is missing, or it throws, the call answers `fallback` (and says why on standard
/// error once for a missing method).
void callVoid(const char* name, const char* signature, const std::vector<Arg>& args = {});
std::string callString(const char* name, const char* signature, const std::vector<Arg>& args = {},
                       const std::string& fallback = "");
bool callBool(const char* name, const char* signature, bool fallback = false);

} // namespace quibbet::jni
