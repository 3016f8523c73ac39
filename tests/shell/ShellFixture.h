#pragma once
// The scripted host in-process, on a scratch data folder, with helpers that boil a reply down to its host
// calls ("onGameOver[70,33,9]") and its other log entries.

#include "driver/Driver.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        base = std::filesystem::temp_directory_path() / (std::string("qb-shell-") + std::to_string(::getpid()) + "-" +
                                                         info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base / "data");
    }
    void TearDown() override {
        driver.reset();
        std::filesystem::remove_all(base);
    }
    /// Starts (or restarts, as a new process on the same data) the driver.
    void start(const std::string& frame = "640x1136") {
        driver.reset();
        quibbet::drive::Options o;
        o.data = (base / "data").string();
        if (std::filesystem::exists(base / "assets"))
            o.assets.push_back((base / "assets").string());
        o.builtAssets = QB_ASSETS_DIR;
        o.seeded = true;
        o.seed = 11;
        std::sscanf(frame.c_str(), "%dx%d", &o.width, &o.height);
        driver = std::make_unique<quibbet::drive::Driver>(o);
    }
    /// A file in the case's own asset folder, searched before the built assets.
    void asset(const std::string& name, const std::string& bytes) {
        auto path = base / "assets" / name;
        std::filesystem::create_directories(path.parent_path());
        FILE* f = std::fopen(path.string().c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    rapidjson::Document send(const std::string& line) {
        rapidjson::Document d;
        d.Parse(driver->handle(line).c_str());
        EXPECT_FALSE(d.HasParseError()) << line;
        EXPECT_FALSE(d.HasMember("error")) << line << ": " << (d.HasMember("error") ? d["error"].GetString() : "");
        return d;
    }
    static std::string compact(const rapidjson::Value& v) {
        rapidjson::StringBuffer b;
        rapidjson::Writer<rapidjson::StringBuffer> w(b);
        v.Accept(w);
        return b.GetString();
    }
    /// The host calls of a reply, each as method name and argument array.
    static std::vector<std::string> hostCalls(const rapidjson::Document& reply) {
        std::vector<std::string> out;
        for (auto& e : reply["log"].GetArray())
            if (e.HasMember("host"))
                out.push_back(std::string(e["host"].GetString()) + compact(e["args"]));
        return out;
    }
    /// The other log entries of a reply, as compact JSON without the frame.
    static std::vector<std::string> otherEntries(const rapidjson::Document& reply) {
        std::vector<std::string> out;
        for (auto& e : reply["log"].GetArray()) {
            if (e.HasMember("host"))
                continue;
            rapidjson::Document copy;
            copy.CopyFrom(e, copy.GetAllocator());
            copy.RemoveMember("frame");
            out.push_back(compact(copy));
        }
        return out;
    }
    /// Runs steps and gives the host calls made meanwhile.
    std::vector<std::string> framesCalls(int count) {
        return hostCalls(send("{\"do\":\"frames\",\"count\":" + std::to_string(count) + "}"));
    }

    std::filesystem::path base;
    std::unique_ptr<quibbet::drive::Driver> driver;
};

using Calls = std::vector<std::string>;
