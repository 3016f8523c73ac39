/*
 * Carries calls and texts from the module to the Java host activity. A call first asks ready() for
 * the activity and environment, then looks the method up, converts the arguments, makes the call
 * and clears any exception before the result is used. Texts are recoded between UTF-8 and modified
 * UTF-8 on the way in and out. The virtual machine and the activity are plain globals without a
 * lock, and both must be set before a call reaches Java.
 */
#include "shell/jni/JavaBridge.h"

#include "engine/Platform.h"

#include <cstdint>
#include <set>
#include <utility>

namespace quibbet::jni {

namespace {

JavaVM* gVm = nullptr;
// A global reference outlives the native call that set it, and keeps the activity from being
// collected until setActivity replaces or drops it.
jobject gActivity = nullptr; // a global reference

// A local reference that is deleted when it goes out of scope.
template <class T> class Local {
public:
    Local(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~Local() {
        if (ref_)
            env_->DeleteLocalRef(ref_);
    }
    // A copy would delete the same local reference twice.
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    T ref_;
};

// True when the last call threw; the exception is printed to standard error and cleared.
bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    // Printing comes first because it needs the exception still pending. Clearing is needed
    // because most JNI functions may not be called while one is pending.
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

// Each missing method is reported once, not at every frame that asks for it.
void reportMissingMethod(const char* name, const char* signature) {
    static std::set<std::string> told;
    // Name and signature form the key together, so two overloads are reported separately.
    if (told.insert(std::string(name) + signature).second)
        eng::warn("the host activity has no method %s%s", name, signature);
}

constexpr char32_t kReplacement = 0xFFFD;

void putThreeBytes(std::string& out, char32_t c) {
    // U+FFFD gives EF BF BD. Surrogates are encoded without a check, which toModifiedUtf8 relies
    // on.
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
}

// Decodes one UTF-8 sequence at `i` (advancing it); malformed input gives U+FFFD and skips one byte.
// With `modified`, the two-byte form of zero (C0 80) is accepted, and surrogates come through as they are.
char32_t decode(std::string_view s, size_t& i, bool modified) {
    const auto b = [&](size_t k) { return uint8_t(s[k]); };
    const uint8_t lead = b(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // The number of bytes that follow the lead; -1 marks a continuation byte (80 to BF) standing
    // where a lead should be.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // The negative case is tested first, so the cast to size_t never sees -1. The last test
    // refuses a sequence cut off by the end of the text.
    if (extra < 0 || lead > 0xF4 || i + size_t(extra) >= s.size()) {
        ++i;
        return kReplacement;
    }
    // The mask keeps the lead's payload bits: 1F, 0F or 07 for one, two or three further bytes. E2
    // 82 AC starts as 2, becomes 82 and ends as U+20AC.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) {
            // Only the lead is skipped, so good characters after it survive: E2 41 42 gives
            // U+FFFD, A, B.
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    // The least value each length may carry, by number of further bytes. C1 81 decodes to 41,
    // below 80, and is refused as overlong.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    const bool modifiedZero = modified && extra == 1 && c == 0;
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if ((c < kLeast[extra] && !modifiedZero) || c > 0x10FFFF || (surrogate && !modified)) {
        ++i;
        return kReplacement;
    }
    i += size_t(extra) + 1;
    return c;
}

void putUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        putThreeBytes(out, c);
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Turns the arguments into JNI values; the strings stay alive (and are released) with `strings`.
struct Args {
    Args(JNIEnv* env, const std::vector<Arg>& args) : env(env) {
        values.reserve(args.size());
        for (const Arg& a : args) {
            jvalue v{};
            if (const int* i = std::get_if<int>(&a)) {
                v.i = jint(*i);
            } else {
                // newString clears its own exception, so the remaining arguments can still be
                // converted after a failure.
                jstring s = newString(env, std::get<std::string>(a));
                if (!s)
                    ok = false;
                strings.push_back(s);
                v.l = s;
            }
            values.push_back(v);
        }
    }
    ~Args() {
        for (jstring s : strings)
            if (s)
                env->DeleteLocalRef(s);
    }
    JNIEnv* env;
    std::vector<jvalue> values;
    std::vector<jstring> strings;
    // False once a string could not be made; the callers then skip the Java call.
    bool ok = true;
};

// Finds the method on the activity's class; null (with the exception cleared) when it is not there.
jmethodID lookUp(JNIEnv* env, const char* name, const char* signature) {
    Local<jclass> cls(env, env->GetObjectClass(gActivity));
    if (!cls)
        return nullptr;
    // Finds instance methods, inherited ones included, but not static ones. The lookup is repeated
    // at every call, so an activity of another class needs no reset here.
    jmethodID m = env->GetMethodID(cls.get(), name, signature);
    if (!m) {
        if (env->ExceptionCheck())
            env->ExceptionClear(); // NoSuchMethodError
        reportMissingMethod(name, signature);
    }
    return m;
}

// The environment when a call can be made at all.
JNIEnv* ready() {
    if (!gActivity)
        return nullptr;
    return env();
}

} // namespace

JavaVM* vm() { return gVm; }
void setVm(JavaVM* vm) { gVm = vm; }

JNIEnv* env() {
    if (!gVm)
        return nullptr;
    JNIEnv* e = nullptr;
    // An environment belongs to one thread, so it is asked for each time and not stored. GetEnv
    // does not attach an unknown thread.
    if (gVm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) != JNI_OK) {
        static bool told = false;
        if (!told) {
            told = true;
            eng::warn("the module was called on a thread that the Java machine does not know");
        }
        return nullptr;
    }
    return e;
}

void setActivity(JNIEnv* env, jobject activity) {
    if (gActivity)
        env->DeleteGlobalRef(gActivity);
    gActivity = activity ? env->NewGlobalRef(activity) : nullptr;
}

jobject activity() { return gActivity; }

std::string toModifiedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // decode advances by at least one byte even on malformed input, so the loop ends.
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = decode(utf8, i, false);
        // NewStringUTF reads up to a zero byte, so a raw zero would cut the text short.
        if (c == 0) {
            out += char(0xC0);
            out += char(0x80);
        } else if (c >= 0x10000) {
            // U+1F600 leaves F600, which splits into D83D and DE00 and is written as ED A0 BD ED
            // B8 80.
            const char32_t v = c - 0x10000;
            putThreeBytes(out, 0xD800 + (v >> 10));
            putThreeBytes(out, 0xDC00 + (v & 0x3FF));
        } else {
            putUtf8(out, c);
        }
    }
    return out;
}

std::string fromModifiedUtf8(std::string_view modified) {
    std::string out;
    out.reserve(modified.size());
    for (size_t i = 0; i < modified.size();) {
        char32_t c = decode(modified, i, true);
        if (c == 0)
            break;
        if (c >= 0xD800 && c <= 0xDBFF) {
            // Looks ahead with a separate index. If no low surrogate follows, `i` stays put and
            // the next character is decoded on its own.
            size_t j = i;
            const char32_t low = j < modified.size() ? decode(modified, j, true) : 0;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D and DE00 give 10000 + F400 + 200 = 1F600 (hex).
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i = j;
            } else {
                c = kReplacement;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = kReplacement;
        }
        putUtf8(out, c);
    }
    return out;
}

jstring newString(JNIEnv* env, std::string_view utf8) {
    // The result is a local reference that the caller must release or return to Java.
    jstring s = env->NewStringUTF(toModifiedUtf8(utf8).c_str());
    if (!s)
        threw(env); // out of memory
    return s;
}

std::string text(JNIEnv* env, jstring s) {
    if (!s)
        return "";
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) {
        threw(env);
        return "";
    }
    // The length counts modified UTF-8 bytes, matching `chars`. The release must wait until the
    // conversion has read them.
    const jsize length = env->GetStringUTFLength(s);
    std::string out = fromModifiedUtf8(std::string_view(chars, size_t(length)));
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

void callVoid(const char* name, const char* signature, const std::vector<Arg>& args) {
    JNIEnv* e = ready();
    if (!e)
        return;
    jmethodID m = lookUp(e, name, signature);
    if (!m)
        return;
    // Made after the lookup, so a missing method costs no strings. The references live until this
    // function returns, past the Java call.
    Args a(e, args);
    if (!a.ok)
        return;
    e->CallVoidMethodA(gActivity, m, a.values.data());
    threw(e);
}

std::string callString(const char* name, const char* signature, const std::vector<Arg>& args,
                       const std::string& fallback) {
    JNIEnv* e = ready();
    if (!e)
        return fallback;
    jmethodID m = lookUp(e, name, signature);
    if (!m)
        return fallback;
    Args a(e, args);
    if (!a.ok)
        return fallback;
    Local<jobject> result(e, e->CallObjectMethodA(gActivity, m, a.values.data()));
    // Checked before text(), whose JNI calls are not allowed while an exception is pending.
    if (threw(e))
        return fallback;
    return text(e, static_cast<jstring>(result.get()));
}

bool callBool(const char* name, const char* signature, bool fallback) {
    JNIEnv* e = ready();
    if (!e)
        return fallback;
    jmethodID m = lookUp(e, name, signature);
    if (!m)
        return fallback;
    // No arguments are passed, so the signature must take none. The result has no meaning if the
    // method threw.
    const jboolean result = e->CallBooleanMethodA(gActivity, m, nullptr);
    if (threw(e))
        return fallback;
    return result != JNI_FALSE;
}

} // namespace quibbet::jni
