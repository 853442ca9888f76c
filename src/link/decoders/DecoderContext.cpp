/*
 * Reads the language code for decoder texts from the store's settings.
 */
#include "link/decoders/DecoderContext.h"

#include "link/image/ModuleStore.h"

int DecoderContext::language() const { return store.settings.LanguageCode; }
