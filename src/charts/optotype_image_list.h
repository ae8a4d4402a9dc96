#pragma once
#include "charts/optotype_pictures.h"
#include "platform/image_list_picture.h"

// IMAGE_LST_Optotipos: the list every optotype cell draws from.
inline const ImageList IMAGE_LST_Optotipos{optotypes::kPictureCount, &optotypes::paint};
