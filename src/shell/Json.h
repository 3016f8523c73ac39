#pragma once
/// The one way the module reads and writes JSON. Reading is checked: a missing member, an element past the
/// end or a value of the wrong type reads as the default (0, false, "", an empty list), so callers never test
/// before they read. Writing is compact (no spaces or line breaks), members in the order added.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace json {

/// A read-only view of a value somewhere in a document; empty when the value is not there.
class Value {
public:
    Value() = default;
    explicit Value(const rapidjson::Value* v) : v_(v) {}

    bool exists() const { return v_ != nullptr; }
    bool isObject() const { return v_ && v_->IsObject(); }
    bool isArray() const { return v_ && v_->IsArray(); }
    bool isString() const { return v_ && v_->IsString(); }
    bool isInt() const { return v_ && v_->IsInt(); }
    bool isNumber() const { return v_ && v_->IsNumber(); }
    bool isBool() const { return v_ && v_->IsBool(); }

    /// The member by name; empty unless this is an object that has it (the first of equal names).
    Value operator[](std::string_view key) const {
        if (!isObject())
            return {};
        auto it = v_->FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), rapidjson::SizeType(key.size()))));
        return it == v_->MemberEnd() ? Value() : Value(&it->value);
    }
    Value operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    Value operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
    /// The element by position; empty unless this is an array that long.
    Value operator[](size_t i) const {
        if (!isArray() || i >= v_->Size())
            return {};
        return Value(&(*v_)[rapidjson::SizeType(i)]);
    }
    Value operator[](int i) const { return i < 0 ? Value() : (*this)[size_t(i)]; }
    bool has(std::string_view key) const { return (*this)[key].exists(); }
    /// Elements of an array or members of an object; 0 otherwise.
    size_t size() const {
        if (isArray())
            return v_->Size();
        if (isObject())
            return v_->MemberCount();
        return 0;
    }

    int asInt(int fallback = 0) const { return isInt() ? v_->GetInt() : fallback; }
    int64_t asInt64(int64_t fallback = 0) const { return v_ && v_->IsInt64() ? v_->GetInt64() : fallback; }
    double asDouble(double fallback = 0) const { return isNumber() ? v_->GetDouble() : fallback; }
    bool asBool(bool fallback = false) const { return isBool() ? v_->GetBool() : fallback; }
    std::string asString(const std::string& fallback = "") const {
        return isString() ? std::string(v_->GetString(), v_->GetStringLength()) : fallback;
    }
    /// An array of ints (other elements read as 0); empty when this is no array.
    std::vector<int> intList() const {
        std::vector<int> out;
        for (size_t i = 0; i < size() && isArray(); ++i)
            out.push_back((*this)[i].asInt());
        return out;
    }
    std::vector<std::string> stringList() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < size() && isArray(); ++i)
            out.push_back((*this)[i].asString());
        return out;
    }
    /// The members of an object in their order, as (name, value).
    std::vector<std::pair<std::string, Value>> members() const {
        std::vector<std::pair<std::string, Value>> out;
        if (isObject())
            for (auto& m : v_->GetObject())
                out.emplace_back(std::string(m.name.GetString(), m.name.GetStringLength()), Value(&m.value));
        return out;
    }
    const rapidjson::Value* raw() const { return v_; }

private:
    const rapidjson::Value* v_ = nullptr;
};

/// A parsed document. A text that does not parse gives an empty document (ok() false, every read a default).
class Document {
public:
    Document() = default;
    /// With `firstValueOnly`, what follows the first complete value is ignored.
    explicit Document(std::string_view text, bool firstValueOnly = false) { parse(text, firstValueOnly); }
    bool parse(std::string_view text, bool firstValueOnly = false) {
        // Iterative, so that a deeply nested text from outside cannot exhaust the stack.
        constexpr unsigned kBase = rapidjson::kParseIterativeFlag;
        if (firstValueOnly)
            doc_.Parse<kBase | rapidjson::kParseStopWhenDoneFlag>(text.data(), text.size());
        else
            doc_.Parse<kBase>(text.data(), text.size());
        ok_ = !doc_.HasParseError();
        if (!ok_)
            doc_.SetNull();
        return ok_;
    }
    bool ok() const { return ok_; }
    Value root() const { return ok_ ? Value(&doc_) : Value(); }
    Value operator[](std::string_view key) const { return root()[key]; }
    Value operator[](const char* key) const { return root()[key]; }
    rapidjson::Document& raw() { return doc_; }

private:
    rapidjson::Document doc_;
    bool ok_ = false;
};

/// A packaged file, parsed; nothing when the file is missing or does not parse.
std::optional<Document> readPackaged(std::string_view name, bool firstValueOnly = false);

/// The number a member name stands for (a segment, a level, a difficulty, an id): the games look members up
/// by the number written in decimal, so only that spelling counts ("7" and "0"; not "07", "+7", " 7" or
/// "-1"), with at most nine digits. Nothing for any other name.
std::optional<int> memberNumber(std::string_view name);

/// A value written as compact JSON.
inline std::string compact(const rapidjson::Value& v) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    v.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

/// Builds an object member by member, in order, and writes it compactly:
///     json::ObjectBuilder b; b.intArray("Segment", {3}); b.stringArray("Words", words); b.text();
class ObjectBuilder {
public:
    ObjectBuilder() { doc_.SetObject(); }
    ObjectBuilder& intArray(const std::string& key, const std::vector<int>& values) {
        rapidjson::Value a(rapidjson::kArrayType);
        for (int v : values)
            a.PushBack(v, alloc());
        return add(key, std::move(a));
    }
    ObjectBuilder& intArrays(const std::string& key, const std::vector<std::vector<int>>& rows) {
        rapidjson::Value a(rapidjson::kArrayType);
        for (const auto& row : rows) {
            rapidjson::Value r(rapidjson::kArrayType);
            for (int v : row)
                r.PushBack(v, alloc());
            a.PushBack(r, alloc());
        }
        return add(key, std::move(a));
    }
    ObjectBuilder& stringArray(const std::string& key, const std::vector<std::string>& values) {
        rapidjson::Value a(rapidjson::kArrayType);
        for (const auto& s : values)
            a.PushBack(rapidjson::Value(s.c_str(), rapidjson::SizeType(s.size()), alloc()), alloc());
        return add(key, std::move(a));
    }
    ObjectBuilder& integer(const std::string& key, int64_t v) { return add(key, rapidjson::Value(v)); }
    ObjectBuilder& string(const std::string& key, const std::string& v) {
        return add(key, rapidjson::Value(v.c_str(), rapidjson::SizeType(v.size()), alloc()));
    }
    ObjectBuilder& boolean(const std::string& key, bool v) { return add(key, rapidjson::Value(v)); }
    /// Any value made with this builder's allocator.
    ObjectBuilder& add(const std::string& key, rapidjson::Value v) {
        doc_.AddMember(rapidjson::Value(key.c_str(), rapidjson::SizeType(key.size()), alloc()), v, alloc());
        return *this;
    }
    rapidjson::Document::AllocatorType& alloc() { return doc_.GetAllocator(); }
    std::string text() const { return compact(doc_); }

private:
    rapidjson::Document doc_;
};

} // namespace json
