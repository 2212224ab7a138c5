// Identifiers of the picture suites' "PICT" resources: 9300-9399. The
// pictures themselves are described in pictures/make_pictures.py.
#pragma once

#define IDP_BLUE_255 9301
#define IDP_NO_BLUE_255 9302
#define IDP_MASK 9303
#define IDP_MASK_4X3 9304
#define IDP_MARK 9305
// No resource has this identifier.
#define IDP_MISSING 9399
