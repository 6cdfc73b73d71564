#pragma once

#include "game/dialogue/writer.h"

class CharacterAnim;

/// The say dialog's writer: it reveals a line glyph by glyph, and lets each spring into place.
class WriterDialogGame : public Writer {
public:
    static void Describe(Schema<WriterDialogGame>& schema);

private:
    Routine DoWords(std::string run, LineToken::Type previous) override;
    void OnCleared() override;

    size_t VisibleLength(const std::u32string& run, size_t step) const;

    Ref<CharacterAnim> _characterAnim;
};
