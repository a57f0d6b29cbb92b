#pragma once
// A broker client on a scene object, the platform record it reads the broker host from, and frames
// that run until something happened on the network (bounded in wall time; nothing sleeps longer).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "platform/BrokerClient.h"
#include "platform/Platform.h"
#include "support/TestMosquitto.h"

namespace platformtest {

// Runs a hook in its Update, after the broker client's (made later, so updated later).
class FrameHook : public engine::Behaviour {
public:
    std::function<void()> hook;
    void Update() override {
        if (hook) hook();
    }
};

class BrokerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Trace::Capture(true);
        SDK::Platform::Instance = std::make_unique<SDK::Platform>();
        SDK::Platform::Instance->Init();
        SDK::Platform::Instance->Server_Ip = "127.0.0.1";
        auto* object = engine::SceneObject::Create("BrokerClient");
        client = object->AddComponent<BrokerClient>();
        client->brokerPort = test_support::FreeTcpPort();  // nobody there until a test starts a broker
        hook = engine::SceneObject::Create("Hook")->AddComponent<FrameHook>();
    }

    // Frames until `done` holds, at most `wallMs` of wall time.
    bool Pump(const std::function<bool()>& done, int wallMs = 8000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wallMs);
        while (std::chrono::steady_clock::now() < deadline) {
            engine::Engine::Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return false;
    }

    // Frames until the real time since start reaches `t`.
    static void RunUntilRealTime(double t) {
        while (engine::Time::realtimeAsDouble() < t) engine::Engine::Frame();
    }

    // A reply callback that records into `into`.
    static std::function<void(const std::string&)> Into(std::vector<std::string>& into) {
        return [&into](const std::string& reply) { into.push_back(reply); };
    }

    static int CountLog(const std::string& fragment) {
        int n = 0;
        for (const auto& l : engine::Log::Lines()) n += l.find(fragment) != std::string::npos;
        return n;
    }
    static int CountTrace(const std::string& fragment) {
        int n = 0;
        for (const auto& l : engine::Trace::Captured()) n += l.find(fragment) != std::string::npos;
        return n;
    }

    BrokerClient* client = nullptr;
    FrameHook* hook = nullptr;
};

}  // namespace platformtest
