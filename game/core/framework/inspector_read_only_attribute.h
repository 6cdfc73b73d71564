#pragma once

/// Marks a field that editing tools should show but not change. It means nothing to the running game; in a schema,
/// `Status` gives a field the same standing.
struct InspectorReadOnlyAttribute {};
