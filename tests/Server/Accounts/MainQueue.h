#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

/// The main thread of a test: what other threads post waits here until the test runs it.
class MainQueue {
public:
    std::function<void(std::function<void()>)> Poster()
    {
        return [this](std::function<void()> work) {
            const std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
        };
    }

    /// Posts once the wait is over.
    std::function<void(std::chrono::milliseconds, std::function<void()>)> Later()
    {
        return [this](std::chrono::milliseconds wait, std::function<void()> work) {
            const std::lock_guard lock(mutex_);
            timed_.emplace_back(std::chrono::steady_clock::now() + wait, std::move(work));
        };
    }

    /// Runs what is posted until `done` holds; false when it still doesn't after a while.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = std::chrono::seconds(20))
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            if (!RunOne())
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    /// Starts an operation that answers through the poster, and waits for its answer.
    template <typename Answer>
    Answer Await(const std::function<void(std::function<void(Answer)>)>& start)
    {
        std::optional<Answer> answer;
        start([&answer](Answer given) { answer = std::move(given); });
        if (!RunUntil([&answer] { return answer.has_value(); }))
            throw std::runtime_error("no answer came");
        return std::move(*answer);
    }

private:
    bool RunOne()
    {
        std::function<void()> work;
        {
            const std::lock_guard lock(mutex_);
            const auto now = std::chrono::steady_clock::now();
            for (auto due = timed_.begin(); due != timed_.end();)
                if (due->first <= now) {
                    work_.push_back(std::move(due->second));
                    due = timed_.erase(due);
                } else {
                    ++due;
                }
            if (work_.empty())
                return false;
            work = std::move(work_.front());
            work_.pop_front();
        }
        work();
        return true;
    }

    std::mutex mutex_;
    std::deque<std::function<void()>> work_;
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::function<void()>>> timed_;
};
