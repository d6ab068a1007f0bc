/* The freetype modules the web build keeps (scripts/web-deps.sh): the game's fonts are TrueType and
 * CFF OpenType (Noto), drawn hinted and anti-aliased. Type 1, CID, PFR, Type 42, Windows FNT, PCF and
 * BDF fonts, and the SDF and SVG renderers, are never opened, and their code stays out of the wasm. */
FT_USE_MODULE(FT_Module_Class, autofit_module_class)
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Driver_ClassRec, cff_driver_class)
FT_USE_MODULE(FT_Module_Class, psaux_module_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, pshinter_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
FT_USE_MODULE(FT_Renderer_Class, ft_raster1_renderer_class)
