#pragma once

#include <memory>

/// Names whom a piece of work is for. Any thread may hold and copy one, also after its Lifetime has ended.
class Owner {
public:
    bool IsAlive() const { return !token_.expired(); }

private:
    friend class Lifetime;
    explicit Owner(std::weak_ptr<void> token) : token_(std::move(token)) {}

    std::weak_ptr<void> token_;
};

/// A member for any main-thread object that has work done later: the work is dropped once the object is gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(Lifetime&&) = default;
    Lifetime& operator=(Lifetime&&) = default;

    Owner AsOwner() const { return Owner(token_); }
    void End() { token_.reset(); }

private:
    std::shared_ptr<void> token_ = std::make_shared<char>();
};
