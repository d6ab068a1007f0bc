# What the page may ask of the shell over its message port: "quit" (the exit dialog's yes) closes the
# app; "open ADDRESS" views a web address in the phone's browser or store. Anything else is ignored.

.class public Lcom/tarnwellstudio/dressup/ShellMessages;
.super Landroid/webkit/WebMessagePort$WebMessageCallback;
.source "ShellMessages.java"

# private final ShellActivity activity;
.field private final activity:Lcom/tarnwellstudio/dressup/ShellActivity;


# ShellMessages(ShellActivity activity) { this.activity = activity; }
.method public constructor <init>(Lcom/tarnwellstudio/dressup/ShellActivity;)V
    .registers 2
    invoke-direct {p0}, Landroid/webkit/WebMessagePort$WebMessageCallback;-><init>()V
    iput-object p1, p0, Lcom/tarnwellstudio/dressup/ShellMessages;->activity:Lcom/tarnwellstudio/dressup/ShellActivity;
    return-void
.end method


# public void onMessage(WebMessagePort port, WebMessage message) {   // on the main thread
#   String data = message.getData();
#   if (data == null) return;
#   if (data.equals("quit")) activity.finish();
#   else if (data.startsWith("open ")) activity.openOutside(Uri.parse(data.substring(5)));
# }
.method public onMessage(Landroid/webkit/WebMessagePort;Landroid/webkit/WebMessage;)V
    .registers 6
    invoke-virtual {p2}, Landroid/webkit/WebMessage;->getData()Ljava/lang/String;
    move-result-object v0
    if-nez v0, :some
    return-void
    :some
    iget-object v1, p0, Lcom/tarnwellstudio/dressup/ShellMessages;->activity:Lcom/tarnwellstudio/dressup/ShellActivity;
    const-string v2, "quit"
    invoke-virtual {v2, v0}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v2
    if-eqz v2, :not_quit
    invoke-virtual {v1}, Lcom/tarnwellstudio/dressup/ShellActivity;->finish()V
    return-void
    :not_quit
    const-string v2, "open "
    invoke-virtual {v0, v2}, Ljava/lang/String;->startsWith(Ljava/lang/String;)Z
    move-result v2
    if-eqz v2, :ignored
    const/4 v2, 0x5
    invoke-virtual {v0, v2}, Ljava/lang/String;->substring(I)Ljava/lang/String;
    move-result-object v0
    invoke-static {v0}, Landroid/net/Uri;->parse(Ljava/lang/String;)Landroid/net/Uri;
    move-result-object v0
    invoke-virtual {v1, v0}, Lcom/tarnwellstudio/dressup/ShellActivity;->openOutside(Landroid/net/Uri;)V
    :ignored
    return-void
.end method
