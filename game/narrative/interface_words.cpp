#include "engine/flowchart/flowchart.h"
#include "game/narrative/ink_file.h"

/// Gives the flowchart beside it a global for each interface word of the story, which is every text variable whose
/// name begins with "v". The director then keeps them in the player's language.
class InterfaceWords : public Component {
public:
    static void Describe(Schema<InterfaceWords>& schema) { schema.Field("ink", &InterfaceWords::ink).Required(); }

private:
    void OnLoaded() override {
        Flowchart* flowchart = Get<Flowchart>();
        const std::unique_ptr<ink::Story> story = ink->Build();
        Require(flowchart && story, "it needs a Flowchart and a story");
        for (const std::string& name : story->VariableNames()) {
            const auto* word = std::get_if<std::string>(story->FindVariable(name));
            if (word && name.starts_with('v')) flowchart->DeclareGlobal(name, *word);
        }
    }

    Asset<InkFile> ink;
};

REGISTER_COMPONENT(InterfaceWords);
