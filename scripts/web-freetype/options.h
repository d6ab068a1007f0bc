/* Given to every freetype file of the web build (scripts/web-deps.sh): its module list is ours. */
#define FT_CONFIG_MODULES_H "modules.h"
