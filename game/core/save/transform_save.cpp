/*
 * Keeps one position per object id, in a list that all keepers share. On a checkpoint save each
 * enabled keeper updates its own record, and SaveManager then has the whole list written. On a
 * respawn the list is read again from the store, and LoadTrasform moves the objects to it. Records
 * of objects that are not in the scene stay in the list and are written back unchanged.
 */
#include "game/core/save/transform_save.h"

#include "game/core/framework/level_editor.h"
#include "game/core/save/save_manager.h"

REGISTER_COMPONENT(TransformSave);

namespace {

using Record = TransformSave::TrasformToSave;

// A bad record gives nothing instead of throwing, so it cannot keep the others from loading.
std::optional<Record> ParseRecord(std::string_view text) {
    try {
        const Value json = Value::Parse(text);
        const Value& position = json["position"];
        return Record{json["objectId"].AsString(),
                      {position["x"].AsFloat(), position["y"].AsFloat(), position["z"].AsFloat()}};
    } catch (const ContentError& error) {
        Log::Warning("A kept position is malformed, and is skipped: {}", error.what());
        return std::nullopt;
    }
}

std::string PrintRecord(const Record& record) {
    const Value::Members position{{"x", record.position.x}, {"y", record.position.y}, {"z", record.position.z}};
    return Value(Value::Members{{"objectId", record.objectId}, {"position", position}}).Dump();
}

/// The records of all keepers. It is read from the store before its first use, so that no save can lose them.
class KeptPositions : public Service<KeptPositions> {
public:
    std::vector<Record>& Records() {
        // An empty optional means that the store was not read yet, while an empty list means that
        // it held no records.
        if (!listToSaveTransform) Load();
        return *listToSaveTransform;
    }

    void Load() {
        // Starts from an empty list, so loading again replaces the records and drops whatever
        // changed since the last save.
        listToSaveTransform.emplace();
        const Value* stored = SaveStore().Find(TransformSave::kTrasnform);
        if (!stored || !stored->IsList()) return;
        for (const Value& text : stored->AsList()) {
            // SaveTrasformList writes each record as a string of JSON. An entry stored as a plain
            // object is turned into text first, so both forms are read.
            std::optional<Record> record = ParseRecord(text.IsString() ? text.AsString() : text.Dump());
            if (record) listToSaveTransform->push_back(std::move(*record));
        }
    }

private:
    std::optional<std::vector<Record>> listToSaveTransform;
};

REGISTER_SYSTEM(KeptPositions, SystemOrder::Game);

}  // namespace

void TransformSave::Describe(Schema<TransformSave>& schema) {
    schema.Field("objectID", &TransformSave::objectID).Required();
    schema.Operation("AddTransformToList", &TransformSave::AddTransformToList);
    schema.Operation("LoadTrasform", &TransformSave::LoadTrasform);
}

void TransformSave::LoadTrasformList() { KeptPositions::Get().Load(); }

void TransformSave::SaveTrasformList() {
    std::vector<std::string> texts;
    for (const Record& record : KeptPositions::Get().Records()) texts.push_back(PrintRecord(record));
    SaveStore().Set(kTrasnform, texts);
}

void TransformSave::OnEnable() {
    SaveManager::Instance()->OnSavePoint.AddWhileEnabled(this, &TransformSave::AddTransformToList);
}

void TransformSave::AddTransformToList() {
    std::vector<Record>& records = KeptPositions::Get().Records();
    const auto own =
        std::find_if(records.begin(), records.end(), [&](const Record& one) { return one.objectId == objectID; });
    // An object without a record gets one even during a respawn, since there is no older position
    // to lose.
    if (own == records.end()) {
        records.push_back({objectID, Object().Position3()});
        return;
    }
    // Until the respawn is over the object stands where the scene put it, and not where the player did.
    if (LevelEditor::instance && !LevelEditor::instance->IsPlayerReady()) return;
    own->position = Object().Position3();
}

void TransformSave::LoadTrasform() {
    // An object without a record is left where the scene put it.
    for (const Record& record : KeptPositions::Get().Records()) {
        if (record.objectId == objectID) Object().SetPosition3(record.position);
    }
}
