/*
 * Checks how a hit changes health and which notifications follow, first on a bare Damageable
 * record and then on players, enemies and a collision damager placed in a World. The tests call
 * the damage methods directly and compare the health, the events and their order with what they
 * expect. The player's death and revive events and its Invulnerable flag belong to the class, not
 * to one player, so a test that sets the flag has to put it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "game/slice/SliceTestObjects.h"
#include "game/slice/damage/Damageable.h"
#include "game/slice/damage/Player.h"
#include "game/slice/damage/PlayerCollisionDamager.h"

using engine::testing::World;
using Orvo::Game::Damageable;
using Orvo::Game::DamageableSliceable;
using Orvo::Game::DamageData;
using Orvo::Game::EnemyBase;
using Orvo::Game::Saber::Player;
using namespace slicetest;

TEST(Damageable, HitsClampTheHealthAndRaiseTheirNotificationsInOrder) {
    struct Case {
        int health, hit;
        int left;
        std::vector<std::string> raised;
    };
    // The damage notification carries the hit as given, not the health lost: 2 hit by 3 reports 3,
    // then the clamped 0, then the death. A hit of 0 still raises the first two, while a negative
    // hit or a dead record raises nothing. In the last row 5 - 2147483647 still fits an int, so
    // the clamp sees a negative number and gives 0.
    const Case cases[] = {
        {2, 3, 0, {"damaged 3", "changed 0", "died"}},
        {2, 0, 2, {"damaged 0", "changed 2"}},
        {2, -1, 2, {}},
        {0, 1, 0, {}},
        {5, 2147483647, 0, {"damaged 2147483647", "changed 0", "died"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.health) + " hit by " + std::to_string(c.hit));
        Damageable record;
        record.maxHealth = 5;
        // Health is set before the listeners are added, so `raised` holds only what the hit
        // causes.
        record.Initialise(c.health);
        std::vector<std::string> raised;
        engine::Subscription a = record.OnDamaged().AddListener(
            [&](DamageData d) { raised.push_back("damaged " + std::to_string(d.amount)); });
        engine::Subscription b = record.OnHealthChanged().AddListener(
            [&](IHealthReporter& r) { raised.push_back("changed " + std::to_string(r.Health())); });
        engine::Subscription d = record.OnDied().AddListener([&] { raised.push_back("died"); });
        record.ApplyDamage(c.hit);
        EXPECT_EQ(record.Health(), c.left);
        EXPECT_EQ(raised, c.raised);
        // A second hit on a dead record raises nothing.
        if (record.IsDead()) {
            // Emptied first, because the killing hit has already filled it.
            raised.clear();
            record.ApplyDamage(1);
            EXPECT_TRUE(raised.empty());
        }
    }
}

TEST(Player, DeathClearsTheEnemiesWithinTenUnitsOnceEachBeforeItIsAnnounced) {
    World world;
    Player& player = slicetest::MakePlayer(1);
    EnemyBase& near = MakeEnemy("near", {3, 0, 0}, 2);
    // Stands inside the ten units, so only its being dead can keep it from being destroyed.
    EnemyBase& dead = MakeEnemy("dead", {0, 0, 4});
    dead.SetDead(true);
    EnemyBase& far = MakeEnemy("far", {12, 0, 0});
    world.Step(kFixedStep);
    std::vector<std::string> order;
    // The event is raised for the class, so this hears whichever enemy is destroyed, and the names
    // show that the far and the dead one were left out.
    engine::Subscription destroyed = EnemyBase::OnSelfDestruct.Subscribe(
        [&](EnemyBase& e) { order.push_back("destroyed " + e.gameObject().name); });
    engine::Subscription died = Player::OnDeath.Subscribe([&](Player& p) {
        order.push_back("died");
        EXPECT_EQ(&p, &player);
    });
    player.ApplyDamage(1);
    EXPECT_EQ(order, (std::vector<std::string>{"destroyed near", "died"}));
    EXPECT_EQ(player.NumDeaths(), 1);
    // The destroyed enemy leaves the scene in this step, which makes `near` unusable; the two that
    // remain are `dead` and `far`.
    world.Step();
    EXPECT_EQ(engine::FindObjectsOfType<EnemyBase>().size(), 2u);
    EXPECT_FALSE(dead.IsDestroyMarked());
    EXPECT_FALSE(far.IsDestroyMarked());
    (void)near;
    // Further hits are ignored while dead.
    order.clear();
    player.ApplyDamage(1);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(player.NumDeaths(), 1);
}

TEST(Player, InvulnerableTakesNoDamageAndSetAsDeadAnnouncesNoDeath) {
    World world;
    Player& player = slicetest::MakePlayer(3);
    int changes = 0, deaths = 0;
    engine::Subscription c =
        player.OnHealthChanged().AddListener([&](IHealthReporter&) { ++changes; });
    engine::Subscription d = Player::OnDeath.Subscribe([&](Player&) { ++deaths; });
    Player::Invulnerable = true;
    player.ApplyDamage(5);
    // Cleared straight after the hit, since the flag would otherwise protect the players of later
    // tests.
    Player::Invulnerable = false;
    EXPECT_EQ(player.Health(), 3);
    EXPECT_EQ(changes, 0);
    // Takes the health to 0 and reports that one change, but skips the death event that a killing
    // hit raises.
    player.SetAsDead();
    EXPECT_EQ(player.Health(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(deaths, 0);
    int revived = 0;
    engine::Subscription r = Player::OnRevive.Subscribe([&] { ++revived; });
    player.Revive();
    EXPECT_EQ(player.Health(), 3);
    EXPECT_EQ(revived, 1);
}

TEST(PlayerCollisionDamager, HurtsThePlayerOnlyFromAWholeLivingEnemy) {
    struct Case {
        const char* what;
        int enemyHealth;  // 0: no health reporter on the enemy
        int playerLayer;
        int expectedHealth;
    };
    // The player starts at 5, so 4 means one point of damage and 5 means none. The mask holds only
    // layer 3: 1 << 3 is 8, and layer 4 has the bit 16, which shares nothing with it.
    const Case cases[] = {
        {"no health reporter", 0, 3, 4},
        {"a living enemy", 2, 3, 4},
        {"a cut half", DamageableSliceable::CurrentHealth_Sliced_Value, 3, 5},
        {"the player off the mask", 2, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        Player& player = slicetest::MakePlayer(5);
        player.gameObject().layer = c.playerLayer;
        auto& playerCollider = player.gameObject().AddComponent<engine::SphereCollider>();
        engine::GameObject& enemy = engine::GameObject::Create("Enemy");
        // Kept inactive until its health and mask are set, so that the cut half already has its
        // sliced value when it wakes.
        enemy.SetActive(false);
        if (c.enemyHealth != 0) {
            auto& health = enemy.AddComponent<DamageableSliceable>();
            health.damageable.Initialise(c.enemyHealth);
        }
        auto& damager = enemy.AddComponent<Orvo::Game::PlayerCollisionDamager>();
        damager.playerMask = 1 << 3;
        enemy.SetActive(true);
        if (c.enemyHealth > 0)  // a whole enemy wakes at full health
            enemy.GetComponent<DamageableSliceable>()->damageable.Initialise(c.enemyHealth);
        int hits = 0;
        engine::Subscription s = damager.onHit.AddListener([&] { ++hits; });
        // Called with the collider directly, so the result does not depend on the physics finding
        // a contact.
        damager.HandleCollision(playerCollider);
        EXPECT_EQ(player.Health(), c.expectedHealth);
        // The hit event must go with the damage: once when the player lost a point, not at all
        // otherwise.
        EXPECT_EQ(hits, c.expectedHealth == 4 ? 1 : 0);
    }
}
