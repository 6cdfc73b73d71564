/*
 * Keeps the flowcharts' global variables and the story's variables equal in both directions.
 * RegisterGlobalVariables has to come first: it fills syncVariables, the table the syncing methods
 * go through, and observes the matching story variables, so that later changes in the story reach
 * SyncToFlow. OnVariablesChanged carries values the other way. A list is mirrored item by item, as
 * booleans. A new story has none of the old one's observers, which is why SwitchLanguage registers
 * and syncs again.
 */
#include "engine/flowchart/flowchart.h"
#include "game/narrative/narrative_director.h"

namespace Talewire {

namespace {

/// The story's value as one of the type of `like`, or nothing if the two do not go together.
std::optional<FlowValue> ToFlowValue(const ink::Value& value, const FlowValue& like) {
    const bool* flag = std::get_if<bool>(&value);
    const int* integer = std::get_if<int>(&value);
    const double* number = std::get_if<double>(&value);
    const std::string* words = std::get_if<std::string>(&value);

    // Booleans and integers stand in for each other: 3 becomes true for a boolean, and true
    // becomes 1 for an integer.
    if (flag || integer) {
        const int count = flag ? *flag : *integer;
        if (std::holds_alternative<bool>(like)) return count != 0;
        if (std::holds_alternative<int>(like)) return count;
    }
    if (number && std::holds_alternative<float>(like)) return static_cast<float>(*number);
    if (words && std::holds_alternative<std::string>(like)) return *words;
    return std::nullopt;
}

ink::Value ToInkValue(const FlowValue& value) {
    return std::visit([](const auto& held) { return ink::Value(held); }, value);
}

}  // namespace

std::vector<std::string> NarrativeDirector::SplitFlowVariableName(const std::string& name) {
    // Only the first separator counts: "Bag__old__key" gives "Bag" and "old__key".
    const size_t split = name.find(ListItemSeparator);
    if (split == name.npos) return {name};
    return {name.substr(0, split), name.substr(split + ListItemSeparator.size())};
}

void NarrativeDirector::RegisterGlobalVariables() {
    // Emptied before the check, so that without a story the methods that loop over the table find
    // nothing and never reach a null story.
    syncVariables.clear();
    if (!story) return;
    for (Flowchart* flowchart : World::Get().FindAll<Flowchart>()) {
        for (const FlowVariable* variable : flowchart->Variables()) {
            if (variable->IsGlobal()) syncVariables[variable->Name()].emplace_back(flowchart);
        }
    }

    // An entry is of use only if the story has something to observe. For "Bag__key" it is the list
    // "Bag" that must exist.
    std::erase_if(syncVariables, [this](const auto& entry) {
        const std::string inkName = SplitFlowVariableName(entry.first).front();
        if (story->FindVariable(inkName)) return false;
        Log::Warning("Sync variable skipped: {} is global in a flowchart, but the story has no variable '{}'",
                     entry.first, inkName);
        return true;
    });

    for (const auto& [name, flowcharts] : syncVariables) {
        const std::vector<std::string> parts = SplitFlowVariableName(name);
        const bool isListItem = parts.size() > 1;
        // For a list item it is the list that is observed, so a change to "Bag" brings its
        // mirrored booleans up to date.
        story->ObserveVariable(parts.front(), [this, isListItem](const std::string& changed, const ink::Value& value) {
            isListItem ? SyncListToFlow(changed) : SyncToFlow(changed, value);
        });
    }
}

// The first flowchart still alive answers for the rest. Null if the name is not mirrored or no
// flowchart is left.
FlowVariable* NarrativeDirector::FindMirror(const std::string& name) const {
    const auto found = syncVariables.find(name);
    if (found == syncVariables.end()) return nullptr;
    // Those of a scene that has been left are gone.
    for (const Ref<Flowchart>& flowchart : found->second) {
        if (flowchart) return flowchart->FindVariable(name);
    }
    return nullptr;
}

void NarrativeDirector::SyncToFlow(const std::string& name, const ink::Value& value) {
    FlowVariable* mirror = FindMirror(name);
    if (!mirror) return;
    const std::optional<FlowValue> converted = ToFlowValue(value, mirror->Get());
    if (!converted) {
        Log::Error("Sync variable mismatch: {} is {} in the story, and the flowcharts have no such variable", name,
                   ink::TypeName(value));
        return;
    }
    // Ends the echo: a value that OnVariablesChanged wrote to the story comes back through the
    // observer, and is already here.
    if (*converted == mirror->Get()) return;
    mirror->Set(*converted);

    // A copy, since a script that hears of the change may register the variables again.
    for (const Ref<Flowchart>& flowchart : std::vector(syncVariables.at(name))) {
        if (!flowchart) continue;
        Send(refreshVariablesMessage, {}, flowchart.Get());
        Send(refreshVariablesMessage, name, flowchart.Get());
    }
}

const ink::List* NarrativeDirector::FindList(const std::string& name) const {
    // FindVariable gives null for an unknown name, and get_if passes null on, so a missing
    // variable is reported like one of another type.
    const auto* list = std::get_if<ink::List>(story->FindVariable(name));
    if (!list) Log::Error("Sync list mismatch: {} is not a list in Ink", name);
    return list;
}

void NarrativeDirector::SyncListToFlow(const std::string& listName) {
    const ink::List* found = FindList(listName);
    if (!found) return;
    // The list and the table are both copied, since SyncToFlow sends messages, and a script that
    // answers may change the story or register again.
    const ink::List list = *found;
    for (const auto& [name, flowcharts] : std::map(syncVariables)) {
        const std::vector<std::string> parts = SplitFlowVariableName(name);
        if (parts.size() > 1 && parts[0] == listName) SyncToFlow(name, list.ContainsItemNamed(parts[1]));
    }
}

void NarrativeDirector::SyncAllVariablesToFlow() {
    for (const auto& [name, flowcharts] : std::map(syncVariables)) {
        const std::vector<std::string> parts = SplitFlowVariableName(name);
        if (parts.size() > 1) {
            // Done once for each mirrored item of the list; the repeats find equal values and send
            // nothing.
            SyncListToFlow(parts.front());
        } else if (const ink::Value* value = story->FindVariable(name)) {
            SyncToFlow(name, *value);
        }
    }
}

void NarrativeDirector::SyncAllVariablesToFlowCommand() {
    RegisterGlobalVariables();
    SyncAllVariablesToFlow();
}

void NarrativeDirector::OnVariablesChanged(const Flowchart* origin) {
    if (beforeFirstSync) return;

    // Copies, since writing one item of a list reports the whole list back, over the items still to be written.
    std::vector<std::pair<std::string, FlowValue>> values;
    for (const auto& [name, flowcharts] : syncVariables) {
        const FlowVariable* variable = origin ? origin->FindVariable(name) : FindMirror(name);
        if (variable && variable->IsGlobal()) values.emplace_back(name, variable->Get());
    }
    // With "Bag__key" and "Bag__rope" both newly true, writing the key reports a Bag without the
    // rope and sets "Bag__rope" back to false. The saved true then adds the rope and puts the
    // boolean right.
    for (const auto& [name, value] : values) SyncToStory(name, value);
    if (values.empty()) {
        Log::Warning("There are no global variables to sync: the flowchart can do without its Sync Variables command");
    }
}

void NarrativeDirector::SyncToStory(const std::string& name, const FlowValue& value) {
    const std::vector<std::string> parts = SplitFlowVariableName(name);
    if (parts.size() == 1) {
        story->SetVariable(name, ToInkValue(value));
    } else if (const bool* held = std::get_if<bool>(&value)) {
        SetListItem(parts[0], parts[1], *held);
    } else {
        Log::Warning("Sync variable skipped: {} is {}", name, FlowTypeName(value));
    }
}

void NarrativeDirector::SetListItem(const std::string& listName, const std::string& item, bool held) {
    const ink::List* found = FindList(listName);
    if (!found || found->ContainsItemNamed(item) == held) return;
    // FindList points into the story, so the change is made on a copy and goes in through
    // SetVariable.
    ink::List list = *found;
    if (!held) {
        list.RemoveItemsNamed(item);
    } else if (const std::optional<ink::ListItem> declared = story->FindListItem(list, item)) {
        list.Add(*declared);
    } else {
        Log::Error("Sync list mismatch: {} has no item {}", listName, item);
    }
    story->SetVariable(listName, list);
}

void NarrativeDirector::SwitchLanguage(const AlternateLanguageNarrativeDirector* language) {
    const Asset<InkFile> file = language ? language->Ink : ink;
    if (!file) {
        Log::Error("AlternateLanguageNarrativeDirector not found for language {}", language ? language->Language : "");
    } else {
        if (!language || file != ink) Log::Info("Replacing current Ink file with {}", file.Name());
        // Set before the event is raised, since ChooseJsonText builds its own story from it.
        ink = file;
        story = file->Build();
    }
    // Pushes the new story's first values onto the flowcharts, over what they held. Without a file
    // the old story stays, and is registered and synced again.
    SyncAllVariablesToFlowCommand();
    OnLanguageChange.Raise();
}

std::optional<std::string> NarrativeDirector::GetStringInkVariable(std::string_view name) const {
    const auto* value = story ? std::get_if<std::string>(story->FindVariable(name)) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace Talewire
