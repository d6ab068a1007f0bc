# The game's one screen on Android: a full-screen WebView that plays the web build carried in the
# package's assets, served by ShellClient at https://appassets.androidplatform.net/ (a secure origin,
# so the page's IndexedDB saves work). The device's back key goes to the page as the browser's back
# does; quitting and outside addresses come from the page through a message port that only a page of
# that origin is given (ShellMessages).
#
# Each method carries the Java it stands for. Build: scripts/android.sh (docs/android.md).

.class public Lcom/tarnwellstudio/dressup/ShellActivity;
.super Landroid/app/Activity;
.source "ShellActivity.java"

# static final String ORIGIN = "https://appassets.androidplatform.net";
.field static final ORIGIN:Ljava/lang/String; = "https://appassets.androidplatform.net"

# private WebView web;
.field private web:Landroid/webkit/WebView;

# private WebMessagePort port;   // our end of the page's channel
.field private port:Landroid/webkit/WebMessagePort;


# public ShellActivity() { super(); }
.method public constructor <init>()V
    .registers 1
    invoke-direct {p0}, Landroid/app/Activity;-><init>()V
    return-void
.end method


# protected void onCreate(Bundle saved) {
#   super.onCreate(saved);
#   web = new WebView(this);
#   WebSettings s = web.getSettings();
#   s.setJavaScriptEnabled(true);
#   s.setDomStorageEnabled(true);
#   s.setMediaPlaybackRequiresUserGesture(false);   // the music may start once the page allows it
#   s.setAllowFileAccess(false);                    // the page reads nothing but its own origin
#   s.setAllowContentAccess(false);
#   web.setWebViewClient(new ShellClient(this));
#   // Android 15 draws the app under the status and navigation bars: the frame takes their insets
#   // as padding, so the game lies inside them on every WebView version.
#   FrameLayout frame = new FrameLayout(this);
#   frame.setFitsSystemWindows(true);
#   frame.addView(web);
#   setContentView(frame);
#   web.loadUrl(ORIGIN + "/");
# }
.method protected onCreate(Landroid/os/Bundle;)V
    .registers 6
    invoke-super {p0, p1}, Landroid/app/Activity;->onCreate(Landroid/os/Bundle;)V

    new-instance v0, Landroid/webkit/WebView;
    invoke-direct {v0, p0}, Landroid/webkit/WebView;-><init>(Landroid/content/Context;)V
    iput-object v0, p0, Lcom/tarnwellstudio/dressup/ShellActivity;->web:Landroid/webkit/WebView;

    invoke-virtual {v0}, Landroid/webkit/WebView;->getSettings()Landroid/webkit/WebSettings;
    move-result-object v1
    const/4 v2, 0x1
    const/4 v3, 0x0
    invoke-virtual {v1, v2}, Landroid/webkit/WebSettings;->setJavaScriptEnabled(Z)V
    invoke-virtual {v1, v2}, Landroid/webkit/WebSettings;->setDomStorageEnabled(Z)V
    invoke-virtual {v1, v3}, Landroid/webkit/WebSettings;->setMediaPlaybackRequiresUserGesture(Z)V
    invoke-virtual {v1, v3}, Landroid/webkit/WebSettings;->setAllowFileAccess(Z)V
    invoke-virtual {v1, v3}, Landroid/webkit/WebSettings;->setAllowContentAccess(Z)V

    new-instance v1, Lcom/tarnwellstudio/dressup/ShellClient;
    invoke-direct {v1, p0}, Lcom/tarnwellstudio/dressup/ShellClient;-><init>(Lcom/tarnwellstudio/dressup/ShellActivity;)V
    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->setWebViewClient(Landroid/webkit/WebViewClient;)V

    new-instance v1, Landroid/widget/FrameLayout;
    invoke-direct {v1, p0}, Landroid/widget/FrameLayout;-><init>(Landroid/content/Context;)V
    invoke-virtual {v1, v2}, Landroid/widget/FrameLayout;->setFitsSystemWindows(Z)V
    invoke-virtual {v1, v0}, Landroid/widget/FrameLayout;->addView(Landroid/view/View;)V
    invoke-virtual {p0, v1}, Lcom/tarnwellstudio/dressup/ShellActivity;->setContentView(Landroid/view/View;)V

    const-string v1, "https://appassets.androidplatform.net/"
    invoke-virtual {v0, v1}, Landroid/webkit/WebView;->loadUrl(Ljava/lang/String;)V
    return-void
.end method


# public void onBackPressed() {
#   // The page keeps a history entry of its own on top: going back on it is the game's back key
#   // (the exit dialog on the menu). Before the page has one, back leaves as usual.
#   if (web.canGoBack()) web.goBack();
#   else super.onBackPressed();
# }
.method public onBackPressed()V
    .registers 2
    iget-object v0, p0, Lcom/tarnwellstudio/dressup/ShellActivity;->web:Landroid/webkit/WebView;
    invoke-virtual {v0}, Landroid/webkit/WebView;->canGoBack()Z
    move-result v0
    if-eqz v0, :leave
    iget-object v0, p0, Lcom/tarnwellstudio/dressup/ShellActivity;->web:Landroid/webkit/WebView;
    invoke-virtual {v0}, Landroid/webkit/WebView;->goBack()V
    return-void
    :leave
    invoke-super {p0}, Landroid/app/Activity;->onBackPressed()V
    return-void
.end method


# protected void onPause() {
#   super.onPause();
#   web.onPause();    // the page is hidden: the game hears focus lost
# }
.method protected onPause()V
    .registers 2
    invoke-super {p0}, Landroid/app/Activity;->onPause()V
    iget-object v0, p0, Lcom/tarnwellstudio/dressup/ShellActivity;->web:Landroid/webkit/WebView;
    invoke-virtual {v0}, Landroid/webkit/WebView;->onPause()V
    return-void
.end method


# protected void onResume() {
#   super.onResume();
#   web.onResume();   // the page is shown again: focus gained
# }
.method protected onResume()V
    .registers 2
    invoke-super {p0}, Landroid/app/Activity;->onResume()V
    iget-object v0, p0, Lcom/tarnwellstudio/dressup/ShellActivity;->web:Landroid/webkit/WebView;
    invoke-virtual {v0}, Landroid/webkit/WebView;->onResume()V
    return-void
.end method


# protected void onDestroy() {
#   web.destroy();
#   super.onDestroy();
# }
.method protected onDestroy()V
    .registers 2
    iget-object v0, p0, Lcom/tarnwellstudio/dressup/ShellActivity;->web:Landroid/webkit/WebView;
    invoke-virtual {v0}, Landroid/webkit/WebView;->destroy()V
    invoke-super {p0}, Landroid/app/Activity;->onDestroy()V
    return-void
.end method


# void connect(String url) {
#   // Each page of our own origin that has loaded gets a new channel. postWebMessage hands the port
#   // only to a page of the target origin, so no other page can quit the app or open addresses.
#   if (!ShellClient.isOwn(Uri.parse(url))) return;
#   if (port != null) port.close();
#   WebMessagePort[] ends = web.createWebMessageChannel();
#   port = ends[0];
#   port.setWebMessageCallback(new ShellMessages(this));
#   web.postWebMessage(new WebMessage("dressup-shell", new WebMessagePort[] {ends[1]}), Uri.parse(ORIGIN));
# }
.method connect(Ljava/lang/String;)V
    .registers 8
    invoke-static {p1}, Landroid/net/Uri;->parse(Ljava/lang/String;)Landroid/net/Uri;
    move-result-object v0
    invoke-static {v0}, Lcom/tarnwellstudio/dressup/ShellClient;->isOwn(Landroid/net/Uri;)Z
    move-result v0
    if-nez v0, :own
    return-void
    :own
    iget-object v0, p0, Lcom/tarnwellstudio/dressup/ShellActivity;->port:Landroid/webkit/WebMessagePort;
    if-eqz v0, :fresh
    invoke-virtual {v0}, Landroid/webkit/WebMessagePort;->close()V
    :fresh
    iget-object v0, p0, Lcom/tarnwellstudio/dressup/ShellActivity;->web:Landroid/webkit/WebView;
    invoke-virtual {v0}, Landroid/webkit/WebView;->createWebMessageChannel()[Landroid/webkit/WebMessagePort;
    move-result-object v1
    const/4 v2, 0x0
    aget-object v3, v1, v2
    iput-object v3, p0, Lcom/tarnwellstudio/dressup/ShellActivity;->port:Landroid/webkit/WebMessagePort;
    new-instance v4, Lcom/tarnwellstudio/dressup/ShellMessages;
    invoke-direct {v4, p0}, Lcom/tarnwellstudio/dressup/ShellMessages;-><init>(Lcom/tarnwellstudio/dressup/ShellActivity;)V
    invoke-virtual {v3, v4}, Landroid/webkit/WebMessagePort;->setWebMessageCallback(Landroid/webkit/WebMessagePort$WebMessageCallback;)V

    const/4 v2, 0x1
    new-array v3, v2, [Landroid/webkit/WebMessagePort;
    aget-object v4, v1, v2
    const/4 v2, 0x0
    aput-object v4, v3, v2
    new-instance v4, Landroid/webkit/WebMessage;
    const-string v5, "dressup-shell"
    invoke-direct {v4, v5, v3}, Landroid/webkit/WebMessage;-><init>(Ljava/lang/String;[Landroid/webkit/WebMessagePort;)V
    const-string v5, "https://appassets.androidplatform.net"
    invoke-static {v5}, Landroid/net/Uri;->parse(Ljava/lang/String;)Landroid/net/Uri;
    move-result-object v5
    invoke-virtual {v0, v4, v5}, Landroid/webkit/WebView;->postWebMessage(Landroid/webkit/WebMessage;Landroid/net/Uri;)V
    return-void
.end method


# void openOutside(Uri address) {
#   // Only web addresses leave the game, and only to an app that views them (a browser, the store).
#   Uri uri = address.normalizeScheme();
#   String scheme = uri.getScheme();
#   if (!"https".equals(scheme) && !"http".equals(scheme)) return;
#   Intent view = new Intent(Intent.ACTION_VIEW, uri);
#   view.addCategory(Intent.CATEGORY_BROWSABLE);
#   try {
#     startActivity(view);
#   } catch (ActivityNotFoundException e) {
#     // no browser or store on the phone: nothing opens, the game goes on
#   }
# }
.method openOutside(Landroid/net/Uri;)V
    .registers 5
    invoke-virtual {p1}, Landroid/net/Uri;->normalizeScheme()Landroid/net/Uri;
    move-result-object v0
    invoke-virtual {v0}, Landroid/net/Uri;->getScheme()Ljava/lang/String;
    move-result-object v1
    const-string v2, "https"
    invoke-virtual {v2, v1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v2
    if-nez v2, :web
    const-string v2, "http"
    invoke-virtual {v2, v1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v2
    if-nez v2, :web
    return-void
    :web
    new-instance v1, Landroid/content/Intent;
    const-string v2, "android.intent.action.VIEW"
    invoke-direct {v1, v2, v0}, Landroid/content/Intent;-><init>(Ljava/lang/String;Landroid/net/Uri;)V
    const-string v2, "android.intent.category.BROWSABLE"
    invoke-virtual {v1, v2}, Landroid/content/Intent;->addCategory(Ljava/lang/String;)Landroid/content/Intent;
    :try_start
    invoke-virtual {p0, v1}, Lcom/tarnwellstudio/dressup/ShellActivity;->startActivity(Landroid/content/Intent;)V
    :try_end
    .catch Landroid/content/ActivityNotFoundException; {:try_start .. :try_end} :none
    return-void
    :none
    move-exception v1
    return-void
.end method
