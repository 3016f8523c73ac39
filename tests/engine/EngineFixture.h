#pragma once
// A fresh director with one running scene, and a way to run steps.

#include "engine/Action.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::get().reset();
        scene = eng::Scene::create();
        eng::Director::get().runScene(scene);
    }
    void TearDown() override { eng::Director::get().reset(); }
    static void steps(int n) {
        for (int i = 0; i < n; ++i)
            eng::Director::get().step();
    }
    eng::Ptr<eng::Scene> scene;
};
