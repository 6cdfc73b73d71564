#include "game/story_scenes/show_thanks_text.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/story_scenes/type_writer_effect.h"

REGISTER_COMPONENT(ShowThanksText);

namespace {

constexpr std::string_view kThanks =
    "      感谢您一路试玩至此，维莎的冒险之旅仍在继续。\n"
    "      更大的考验等待着她，高塔内的其他区域和秘密也将逐步揭示，更多新内容将在正式上线时推出，敬请期待。\n"
    "      如果你对游戏感兴趣，请前往游戏商店页面进行预约。如果你有任何建议或想法，欢迎在评论区留言，"
    "我们将不断优化游戏品质，提供更佳的体验。\n"
    "      探索的乐趣永无止境，期待您继续加入维莎的冒险之旅！";
constexpr float kHurriedInterval = 0.01f;

}  // namespace

void ShowThanksText::Describe(Schema<ShowThanksText>& schema) {
    schema.Operation("ShowThanksContext", &ShowThanksText::ShowThanksContext);
}

void ShowThanksText::ShowThanksContext() { TypeWriterEffect::GetInstance()->StartEffect(std::string(kThanks)); }

void ShowThanksText::Update() {
    if (!Input::AnyKeyHeld() || _leaving) return;
    TypeWriterEffect& typewriter = *TypeWriterEffect::GetInstance();
    _leaving = typewriter.GetShowEnd() == 1;
    if (_leaving) {
        World::Get().LoadScene("InitializerHub");
    } else {
        typewriter.SetCharsPerSecond(kHurriedInterval);
    }
}
