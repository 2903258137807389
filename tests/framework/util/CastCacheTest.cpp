/*
 * Compares the cast cache with the results of dynamic_cast, for null, for matching and
 * non-matching types, and for objects that follow one another at one address. The cache must give
 * the same answer on a first and on a repeated question.
 */
#include "framework/util/CastCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

struct Base {
    virtual ~Base() = default;
};
struct Middle : Base {};
struct Derived : Middle {};
struct Other : Base {};

TEST(CastCacheTest, AnswersWhatDynamicCastAnswersForEachObject) {
    CastCache<Base, Middle> cache;
    EXPECT_EQ(cache.Get(nullptr), nullptr);
    Derived derived;
    Middle middle;
    Other other;
    for (int round = 0; round < 2; ++round) { // the second round comes from the kept results
        EXPECT_EQ(cache.Get(&derived), static_cast<Middle*>(&derived));
        EXPECT_EQ(cache.Get(&derived), static_cast<Middle*>(&derived));
        EXPECT_EQ(cache.Get(&other), nullptr);
        EXPECT_EQ(cache.Get(&middle), &middle);
        EXPECT_EQ(cache.Get(nullptr), nullptr);
    }
}

// An object destroyed and another of a different type made in its place has the same address.
TEST(CastCacheTest, AnObjectOfAnotherTypeAtTheSameAddressIsCastAnew) {
    // The sum of both sizes leaves room for each type built here in turn.
    alignas(Derived) alignas(Other) unsigned char storage[sizeof(Derived) + sizeof(Other)];
    CastCache<Base, Middle> cache;

    Base* first = new (storage) Derived;
    EXPECT_EQ(cache.Get(first), static_cast<Middle*>(static_cast<Derived*>(first)));
    std::destroy_at(first);

    Base* second = new (storage) Other;
    // The test means something only if the address is the same: a cache that looked at the address
    // alone would return the first object's result here.
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    EXPECT_EQ(cache.Get(second), nullptr);
    std::destroy_at(second);

    // Now the opposite change: the address last gave null and must give a pointer again.
    Base* third = new (storage) Middle;
    EXPECT_EQ(cache.Get(third), static_cast<Middle*>(third));
    std::destroy_at(third);
}

} // namespace
