/*
 * Mirrors the checkpoints of the signed-in account in the preferences, under keys that begin with
 * its login name. Saves go through AccountMirror, which writes the account's value and then passes
 * it to SaveManager. Ready sets the mirror up again when the login name has changed, so a save
 * goes to the account that is signed in now. The remaining operations change scenes.
 */
#include "game/core/save/vav_oza_test.h"

#include "game/core/flow/loading.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/share_data.h"

REGISTER_COMPONENT(VavOzaTest);

namespace {

constexpr float kThanksDelay = 3.0f;

/// The signed-in account's checkpoints, in the preference store.
class AccountMirror : public Service<AccountMirror> {
public:
    /// Set up first if it is not yet: with its levels still at 0, a save would lower the farthest checkpoint.
    static AccountMirror& Ready() {
        AccountMirror& mirror = Get();
        // An account that was never set differs even from an empty name, so the first use always
        // sets the mirror up.
        if (mirror._account != ShareData::GetLoginName()) mirror.SetUp();
        return mirror;
    }

    void SetUp() {
        _account = ShareData::GetLoginName();
        Log::Info("loginName = {}", *_account);
        accountLoginTimes = *_account + "_LoginTimes";
        accountCurrentLevel = *_account + "_CurrentLevel";
        accountUnlockedLevel = *_account + "_UnlockedLevel";

        // The login entry only marks an account as seen. A new account starts with both
        // checkpoints at 0.
        const bool known = Preferences().Get(accountLoginTimes, 0) != 0;
        if (!known) Preferences().Set(accountLoginTimes, 1);
        const int currentLevel = known ? Preferences().Get(accountCurrentLevel, 0) : 0;
        // The farthest goes first, because SaveUnlocked also overwrites SaveManager's current
        // checkpoint. With 7 unlocked and 3 current, both become 7 and then the current one
        // becomes 3. In the other order the player would respawn at 7.
        SaveUnlocked(known ? Preferences().Get(accountUnlockedLevel, 0) : 0);
        SaveCurrent(currentLevel);
    }

    void SaveCurrent(int level) {
        Preferences().Set(accountCurrentLevel, level);
        SaveManager::Instance()->SavePoint(level);
        // Saving 8 with 7 unlocked raises the unlocked level to 8, while going back to 3 leaves it
        // at 7.
        if (unlockedLevel < level) SaveUnlocked(level);
    }

    void SaveUnlocked(int level) {
        unlockedLevel = level;
        Preferences().Set(accountUnlockedLevel, level);
        SaveManager::Instance()->ForceSaveCurentAndFarFlag(level);
    }

private:
    std::optional<std::string> _account;
    std::string accountLoginTimes;
    std::string accountCurrentLevel;
    std::string accountUnlockedLevel;
    int unlockedLevel = 0;
};

REGISTER_SYSTEM(AccountMirror, SystemOrder::Game);

}  // namespace

void VavOzaTest::Describe(Schema<VavOzaTest>& schema) {
    schema.Operation("SaveCurrentLevel", +[](VavOzaTest&, int level) { SaveCurrentLevel(level); });
    schema.Operation("SwitchAccount", +[](VavOzaTest&) { SwitchAccount(); });
    schema.Operation("JumpToLevel", &VavOzaTest::JumpToLevel);
    schema.Operation("LoadScene", &VavOzaTest::LoadScene);
    schema.Operation("ShowThanks", &VavOzaTest::ShowThanks);
}

void VavOzaTest::Awake() { AccountMirror::Get().SetUp(); }

void VavOzaTest::SaveCurrentLevel(int level) { AccountMirror::Ready().SaveCurrent(level); }

void VavOzaTest::SaveUnlockedLevel(int level) { AccountMirror::Ready().SaveUnlocked(level); }

void VavOzaTest::SwitchAccount() { World::Get().LoadScene("LoginScene"); }

void VavOzaTest::JumpToLevel(int level) {
    // The checkpoint is saved before the scene loads, because the respawn there starts from
    // SaveManager's last one.
    SaveCurrentLevel(level);
    Loading::Instance()->LoadScene("Game", true);
}

void VavOzaTest::LoadScene(std::string_view) { Loading::Instance()->LoadScene("InitializerHub", true); }

void VavOzaTest::ShowThanks() {
    Log::Info("ShowThanks");
    // The callback captures nothing, so it does not depend on this component still being there.
    CallAfter(kThanksDelay, [] { World::Get().LoadScene("Thanks"); });
}
